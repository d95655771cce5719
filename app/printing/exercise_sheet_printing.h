// An exercise sheet on paper or in a PDF file: the problems on the first pages, the key
// from a page of its own, each function's answers kept on one page, in a fixed-width font
// so that the columns line up as in the text that mincard-cli writes. A line too wide
// for the page runs on: the text at a blank, an answer only between two terms.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "entry/exercise_set.h"
#include "texts/language.h"

class QFontMetricsF;
class QPagedPaintDevice;
class QWidget;

namespace mincard {

// The sheet's lines page by page, in the language: each at most the width wide, at most
// linesPerPage (at least 1) on a page.
std::vector<QStringList> SheetPages(const ExerciseSet& set, Language language,
                                    const QFontMetricsF& metrics, double width, int linesPerPage);

// Lays the sheet out on the device's pages.
void PrintExerciseSheet(const ExerciseSet& set, Language language, QPagedPaintDevice& device);

// Writes the sheet as a PDF file, whole or not at all, and only over a regular file (see
// SavePdfWhole); false, with why in error, when it cannot be saved.
bool SaveExerciseSheetPdf(const ExerciseSet& set, Language language, const QString& path,
                          QString& error);

// Asks for a printer or a file and prints the sheet there, a failure reported in a message
// box; false when the user cancels.
bool PrintExerciseSheetWithDialog(const ExerciseSet& set, Language language, QWidget* parent);

}  // namespace mincard
