/*
 * Edits a legend table through one row of controls for each category: a caption, a colour swatch,
 * a preview and a list of figures to tick. EditLegends() copies the table into the controls, runs
 * the window modally and copies them back only on acceptance, so until then the edits live in the
 * controls alone. Restoring defaults, loading and saving also work on the controls, not on the
 * caller's table. File and colour choices go through the dialogs given to the constructor. A
 * category's number leads to its row through Controls(), and a new colour or tick repaints that
 * row's preview.
 */
#include "app/window/settings_dialog.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>

#include "app/files/settings_file.h"
#include "app/language/window_language.h"
#include "app/window/legend_widgets.h"
#include "display/category_captions.h"
#include "display/figure_painter.h"
#include "ui_settings_dialog.h"

namespace mincard {

namespace {

// The figure lists' items, in the order of the figures' bits.
constexpr std::array<const char*, kFigureCount> kFigureLabels = {"[ --- ]", "[ = ]", "[ / ]",
                                                                 "[ \\ ]", "[ O ]"};
constexpr int kFigureItemHeight = 13;
constexpr int kFontPixelSize = 11;
constexpr QPoint kWindowPosition{200, 10};

// A reason, given lower case first, as a sentence of its own on the line after another.
QString AsSentence(const QString& reason) {
  // An empty reason stays empty instead of becoming a lone full stop; "no access" becomes "No
  // access.", and a stop already there is not doubled.
  if (reason.isEmpty()) return reason;
  QString sentence = reason.left(1).toUpper() + reason.mid(1);
  return sentence.endsWith(QLatin1Char('.')) ? sentence : sentence + QLatin1Char('.');
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent, std::unique_ptr<LegendDialogs> dialogs)
    : QDialog(parent), ui_(std::make_unique<Ui::SettingsDialog>()), dialogs_(std::move(dialogs)) {
  ui_->setupUi(this);
  // SetUpControls() fills categories_, which WireSignals() reads, so it comes first. It also sets
  // the items' check states before itemChanged is connected, so no preview is painted from
  // half-filled lists.
  SetUpControls();
  WireSignals();
}

// Defined here, where the form's class is complete: the unique_ptr in the header knows only its
// declaration and could not delete it there.
SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::SetUpControls() {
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

  // The rows must stand in the order of LegendTable::Position(), by which Controls() indexes them;
  // a row out of place would show and edit another category's legend.
  categories_ = {{
      {ui_->zeroCaption, ui_->zeroSwatch, ui_->zeroPreview, ui_->zeroFigures},
      {ui_->zeroDupCaption, ui_->zeroDupSwatch, ui_->zeroDupPreview, ui_->zeroDupFigures},
      {ui_->longCaption, ui_->longSwatch, ui_->longPreview, ui_->longFigures},
      {ui_->singleCaption, ui_->singleSwatch, ui_->singlePreview, ui_->singleFigures},
      {ui_->againCaption, ui_->againSwatch, ui_->againPreview, ui_->againFigures},
      {ui_->singleOnCaption, ui_->singleOnSwatch, ui_->singleOnPreview, ui_->singleOnFigures},
      {ui_->coveredCaption, ui_->coveredSwatch, ui_->coveredPreview, ui_->coveredFigures},
      {ui_->multiCaption, ui_->multiSwatch, ui_->multiPreview, ui_->multiFigures},
      {ui_->dontCareCaption, ui_->dontCareSwatch, ui_->dontCarePreview, ui_->dontCareFigures},
  }};
  for (const int category : LegendTable::kStates) {
    const CategoryControls& controls = Controls(category);
    QPalette palette = controls.Figures->palette();
    // An item view fills its background with the Base colour, so this gives the list the colour of
    // a button's face.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    controls.Figures->setPalette(palette);
    controls.Figures->setTextElideMode(Qt::ElideNone);
    for (const char* label : kFigureLabels) {
      // Naming the list as parent appends the item and gives the list its ownership. The item's
      // row is therefore the figure's number, which LegendsToControls() and ShownEntry() rely on.
      auto* item = new QListWidgetItem(QString::fromLatin1(label), controls.Figures);
      // The item gets a check box only once it has a check state, so even an unticked one must be
      // set.
      item->setCheckState(Qt::Unchecked);
      item->setSizeHint(QSize(controls.Figures->width(), kFigureItemHeight));
    }
  }
  ShowCaptions();
}

void SettingsDialog::ShowCaptions() {
  for (const int category : LegendTable::kStates) {
    Controls(category).Caption->setText(CategoryCaption(category, NormalForm::Dnf, UiLanguage()));
  }
}

void SettingsDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_->retranslateUi(this);
  // The captions are composed in code, so they are written after retranslateUi(), which may put
  // the form's own text into the same labels.
  ShowCaptions();
}

void SettingsDialog::WireSignals() {
  connect(ui_->defaultsAction, &QAction::triggered, this, &SettingsDialog::RestoreDefaults);
  connect(ui_->defaultsButton, &QPushButton::clicked, this, &SettingsDialog::RestoreDefaults);
  connect(ui_->saveAction, &QAction::triggered, this, &SettingsDialog::SaveFile);
  connect(ui_->loadAction, &QAction::triggered, this, &SettingsDialog::LoadFile);
  connect(ui_->okAction, &QAction::triggered, this, &QDialog::accept);
  connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->cancelAction, &QAction::triggered, this, &QDialog::reject);
  connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  for (const int category : LegendTable::kStates) {
    const CategoryControls& controls = Controls(category);
    connect(controls.Swatch, &ColourSwatch::released, this,
            [this, category] { ChooseColour(category); });
    // This signal comes for ticks set by code as well as by the user, so LegendsToControls() also
    // causes repaints through it.
    connect(controls.Figures, &QListWidget::itemChanged, this,
            [this, category] { PaintPreview(category); });
  }
}

const SettingsDialog::CategoryControls& SettingsDialog::Controls(int category) const {
  // at() throws std::out_of_range for a position outside the array rather than reading past it.
  return categories_.at(static_cast<std::size_t>(LegendTable::Position(category)));
}

bool SettingsDialog::EditLegends(LegendTable& table) {
  LegendsToControls(table);
  if (exec() != QDialog::Accepted) return false;
  ControlsToLegends(table);
  return true;
}

void SettingsDialog::LegendsToControls(const LegendTable& table) {
  for (const int category : LegendTable::kStates) {
    const CategoryControls& controls = Controls(category);
    controls.Swatch->SetColor(table[category].Color);
    for (int k = 0; k < kFigureCount; ++k) {
      const bool ticked = HasFigure(table[category].Figures, static_cast<Figure>(k));
      controls.Figures->item(k)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // A table that differs from the controls only in colour changes no tick and so sends no
    // itemChanged; without this call the preview would keep the old colour.
    PaintPreview(category);
  }
}

void SettingsDialog::ControlsToLegends(LegendTable& table) const {
  for (const int category : LegendTable::kStates) {
    table[category] = ShownEntry(category);
  }
}

LegendEntry SettingsDialog::ShownEntry(int category) const {
  const CategoryControls& controls = Controls(category);
  std::uint8_t figures = 0;
  for (int k = 0; k < kFigureCount; ++k) {
    if (controls.Figures->item(k)->checkState() == Qt::Checked) {
      // The bits add up over the ticked rows: with rows 1 and 4 ticked, the result joins the bits
      // of figures 1 and 4, and with none ticked it stays 0.
      figures |= FigureBit(static_cast<Figure>(k));
    }
  }
  return {controls.Swatch->Color(), figures};
}

void SettingsDialog::PaintPreview(int category) {
  // The legend is read from the controls, not from a table, so the preview shows edits that have
  // not been accepted yet.
  Controls(category).Preview->SetLegend(ShownEntry(category));
}

void SettingsDialog::RestoreDefaults() {
  LegendTable defaults;
  SetDefaultLegends(defaults);
  LegendsToControls(defaults);
}

void SettingsDialog::LoadFile() {
  const std::optional<QString> name = dialogs_->ChooseFile(this, lastFileName_, FileChoice::Load);
  if (!name) return;
  // Remembered before the file is read, so the next file dialog starts from this name even when
  // reading fails. A cancelled choice keeps the earlier name.
  lastFileName_ = *name;
  const LegendFileContent loaded = ReadLegendFile(*name);
  if (loaded.Table) {
    LegendsToControls(*loaded.Table);
    return;
  }
  // The controls are still as they were before the attempt. Both texts go to one arg() call, which
  // fills the two places in a single pass; with chained calls, a "%2" within the file's name would
  // be taken for a place to fill.
  QMessageBox::warning(this, windowTitle(),
                       tr("Не удалось загрузить настройки из файла \"%1\".\n%2")
                           .arg(QDir::toNativeSeparators(*name), AsSentence(loaded.Error)));
}

void SettingsDialog::SaveFile() {
  const std::optional<QString> name = dialogs_->ChooseFile(this, lastFileName_, FileChoice::Save);
  if (!name) return;
  lastFileName_ = *name;
  LegendTable buffer;
  // The file gets what the controls show now, including edits not accepted with OK; saving does
  // not accept them, and a later Cancel still leaves the caller's table alone.
  ControlsToLegends(buffer);
  QString reason;
  if (WriteLegendFile(*name, buffer, reason)) return;
  QMessageBox::warning(this, windowTitle(),
                       tr("Не удалось сохранить настройки в файл \"%1\".\n%2")
                           .arg(QDir::toNativeSeparators(*name), AsSentence(reason)));
}

void SettingsDialog::ChooseColour(int category) {
  ColourSwatch* swatch = Controls(category).Swatch;
  const std::optional<QColor> chosen = dialogs_->ChooseColor(this, ToQColor(swatch->Color()));
  // Neither a missing colour nor an invalid one may reach the swatch, since ShownEntry() would
  // then pass it on to the table.
  if (!chosen || !chosen->isValid()) return;
  swatch->SetColor(FromQColor(*chosen));
  PaintPreview(category);
}

}  // namespace mincard
