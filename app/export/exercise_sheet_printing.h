// An exercise sheet on paper or in a PDF file: the problems on the first pages, the key
// from a page of its own, in a fixed-width font so that the columns line up as in the
// text that mincard-cli writes.
#pragma once

#include <QString>

#include "entry/exercise_set.h"

class QPagedPaintDevice;
class QWidget;

namespace mincard {

// Lays the sheet out on the device's pages.
void PrintExerciseSheet(const ExerciseSet& set, QPagedPaintDevice& device);

// Writes the sheet as a PDF file, whole or not at all, and only over a regular file (see
// SavePdfWhole); false, with why in error, when it cannot be saved.
bool SaveExerciseSheetPdf(const ExerciseSet& set, const QString& path, QString& error);

// Asks for a printer or a file and prints the sheet there, a failure reported in a message
// box; false when the user cancels.
bool PrintExerciseSheetWithDialog(const ExerciseSet& set, QWidget* parent);

}  // namespace mincard
