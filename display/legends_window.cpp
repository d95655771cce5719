/*
 * Runs the modal dialog in which the user edits the colour and figures of each legend category.
 * The controls themselves hold the settings being edited: a LegendTable is spread over them when
 * editing starts, on defaults and after a load, and is gathered from them again for saving and on
 * acceptance. The caller's table therefore changes only when the dialog is accepted. User changes
 * to a swatch or a tick lead back to the category's preview, which is drawn from what the controls
 * show at that moment. Load and save share the last file name, which each passes to the file
 * chooser.
 */
#include "display/legends_window.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>

#include "display/figure_painter.h"
#include "display/legend_widgets.h"
#include "display/legends_file.h"
#include "ui_ULegends.h"

namespace mincard {

namespace {

// The figure lists' items, in the order of the figures' bits.
constexpr std::array<const char*, kFigureCount> kFigureLabels = {"[ --- ]", "[ = ]", "[ / ]",
                                                                 "[ \\ ]", "[ O ]"};
constexpr int kFigureItemHeight = 13;
constexpr int kFontPixelSize = 11;
constexpr QPoint kWindowPosition{200, 10};

}  // namespace

// The order matters: FormCreate needs the widgets made by setupUi, and signals are wired last
// because ticking new items emits itemChanged, whose handler reads all the items of a list and
// would find some not yet created.
TForm2::TForm2(QWidget* parent, std::unique_ptr<LegendDialogs> dialogs)
    : QDialog(parent), ui_(std::make_unique<Ui::Form2>()), dialogs_(std::move(dialogs)) {
  ui_->setupUi(this);
  FormCreate();
  WireSignals();
}

// Defined here because destroying ui_ needs the complete Ui::Form2, which ui_ULegends.h supplies.
TForm2::~TForm2() = default;

void TForm2::FormCreate() {
  // A small title bar and no resizing; the layout fixes the size.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  move(kWindowPosition);
  // Designer stores fonts in points; the window's font is given in pixels. Where the
  // layout's family is missing, narrow ones keep the captions and items within their
  // places.
  QFont windowFont = font();
  windowFont.setFamilies({windowFont.family(), QStringLiteral("Microsoft Sans Serif"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                          QStringLiteral("DejaVu Sans Condensed")});
  windowFont.setPixelSize(kFontPixelSize);
  setFont(windowFont);

  // Controls() finds a category by its place in this table, so the entries must stay in the order
  // of the category numbers, starting at LegendTable::kFirst.
  categories_ = {{
      {ui_->shZero, ui_->pbZero, ui_->clbZero},
      {ui_->shZeroDup, ui_->pbZeroDup, ui_->clbZeroDup},
      {ui_->shLong, ui_->pbLong, ui_->clbLong},
      {ui_->shSingle, ui_->pbSingle, ui_->clbSingle},
      {ui_->shAgain, ui_->pbAgain, ui_->clbAgain},
      {ui_->shSingleOn, ui_->pbSingleOn, ui_->clbSingleOn},
      {ui_->shCovered, ui_->pbCovered, ui_->clbCovered},
      {ui_->shMulti, ui_->pbMulti, ui_->clbMulti},
  }};
  for (const CategoryControls& controls : categories_) {
    // The list's background takes the button colour; only this list's own copy of the palette is
    // changed.
    QPalette palette = controls.Figures->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    controls.Figures->setPalette(palette);
    controls.Figures->setTextElideMode(Qt::ElideNone);
    for (const char* label : kFigureLabels) {
      // The list given as parent owns the item and appends it, so the item's row equals its
      // figure's number, which the conversions to and from figure bits rely on.
      auto* item = new QListWidgetItem(QString::fromLatin1(label), controls.Figures);
      // An item shows no check box until it has a check state, so even the unticked state is set
      // explicitly.
      item->setCheckState(Qt::Unchecked);
      item->setSizeHint(QSize(controls.Figures->width(), kFigureItemHeight));
    }
  }
}

void TForm2::WireSignals() {
  connect(ui_->miDefault, &QAction::triggered, this, &TForm2::miDefaultClick);
  connect(ui_->bnDefault, &QPushButton::clicked, this, &TForm2::miDefaultClick);
  connect(ui_->miSave, &QAction::triggered, this, &TForm2::miSaveClick);
  connect(ui_->miLoad, &QAction::triggered, this, &TForm2::miLoadClick);
  connect(ui_->miOK, &QAction::triggered, this, &QDialog::accept);
  connect(ui_->bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->miCancel, &QAction::triggered, this, &QDialog::reject);
  connect(ui_->bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  for (int category = LegendTable::kFirst; category <= LegendTable::kLast; ++category) {
    const CategoryControls& controls = Controls(category);
    // The category is captured by value, since the loop variable is gone by the time the signal
    // arrives.
    connect(controls.Swatch, &ColourSwatch::released, this,
            [this, category] { shZeroMouseUp(category); });
    connect(controls.Figures, &QListWidget::itemChanged, this,
            [this, category] { PaintPreview(category); });
  }
}

// `at` throws std::out_of_range for a category outside the table instead of reading beyond it.
const TForm2::CategoryControls& TForm2::Controls(int category) const {
  return categories_.at(category - LegendTable::kFirst);
}

// Blocks in exec() until the dialog is closed. Returns false on rejection, with the table
// untouched; on acceptance every category from kFirst to kLast is overwritten.
bool TForm2::EditLegends(LegendTable& table) {
  LegendsToControls(table);
  if (exec() != QDialog::Accepted) return false;
  ControlsToLegends(table);
  return true;
}

void TForm2::LegendsToControls(const LegendTable& table) {
  for (int category = LegendTable::kFirst; category <= LegendTable::kLast; ++category) {
    const CategoryControls& controls = Controls(category);
    controls.Swatch->SetColor(table[category].Color);
    for (int k = 0; k < kFigureCount; ++k) {
      const bool ticked = HasFigure(table[category].Figures, static_cast<TFigure>(k));
      controls.Figures->item(k)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Needed even though ticks repaint the preview through itemChanged: that signal stays silent
    // when no tick changes, so a table differing only in colour would leave the old preview
    // standing.
    PaintPreview(category);
  }
}

void TForm2::ControlsToLegends(LegendTable& table) const {
  for (int category = LegendTable::kFirst; category <= LegendTable::kLast; ++category) {
    table[category] = ShownEntry(category);
  }
}

// Starts from no figures and adds the bit of each ticked row, so a list without ticks gives 0.
// With rows 1 and 4 ticked the result is FigureBit of figure 1 combined with FigureBit of figure
// 4.
TLegendEntry TForm2::ShownEntry(int category) const {
  const CategoryControls& controls = Controls(category);
  std::uint8_t figures = 0;
  for (int k = 0; k < kFigureCount; ++k) {
    if (controls.Figures->item(k)->checkState() == Qt::Checked) {
      figures |= FigureBit(static_cast<TFigure>(k));
    }
  }
  return {controls.Swatch->Color(), figures};
}

void TForm2::PaintPreview(int category) {
  Controls(category).Preview->SetLegend(ShownEntry(category));
}

// Resets only the controls, so cancelling afterwards still leaves the caller's table as it was.
void TForm2::miDefaultClick() {
  LegendTable defaults;
  SetDefaultLegends(defaults);
  LegendsToControls(defaults);
}

void TForm2::miLoadClick() {
  const std::optional<QString> name = dialogs_->ChooseFile(this, lastFileName_);
  if (!name) return;
  // The name is kept before reading, so it is offered next time even if the file yields no table;
  // in that case the controls keep their values.
  lastFileName_ = *name;
  if (const std::optional<LegendTable> loaded = ReadLegendFile(*name)) LegendsToControls(*loaded);
}

void TForm2::miSaveClick() {
  const std::optional<QString> name = dialogs_->ChooseFile(this, lastFileName_);
  if (!name) return;
  lastFileName_ = *name;
  // Saves what the controls show now, whether or not it is later accepted; the caller's table
  // plays no part.
  LegendTable buffer;
  ControlsToLegends(buffer);
  QString reason;
  if (WriteLegendFile(*name, buffer, reason)) return;
  // Both arguments go into one arg() call, which replaces the markers in a single pass, so a "%2"
  // inside the file name is not mistaken for the place of the reason.
  QMessageBox::warning(this, windowTitle(),
                       tr("Не удалось сохранить настройки в файл \"%1\".\n%2")
                           .arg(QDir::toNativeSeparators(*name), reason));
}

void TForm2::shZeroMouseUp(int category) {
  ColourSwatch* swatch = Controls(category).Swatch;
  const std::optional<QColor> chosen = dialogs_->ChooseColor(this, ToQColor(swatch->Color()));
  // Both an empty answer and an invalid colour count as no choice and keep the old colour.
  if (!chosen || !chosen->isValid()) return;
  swatch->SetColor(FromQColor(*chosen));
  PaintPreview(category);
}

}  // namespace mincard
