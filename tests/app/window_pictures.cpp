// Pictures of the window's parts at every step of a few functions of three, four and
// five variables, taken offscreen at a fixed size, style and font, with the layout of
// the parts and the entries of the menus, so that two builds of the window can be
// compared to the pixel:
//   window_pictures --write DIR             saves them in DIR (PNG, and layout.txt);
//   window_pictures --compare DIR CHANGES   takes them again and names every picture and
//       layout line that differs from DIR's, with the rectangle of its changed pixels;
//       each difference must be one that a line of CHANGES names, and each line of
//       CHANGES must still name one.
// It uses only what every build of the window since six-variable cards had: the main
// window's constructor, SetVarCount, StartWith and CurrentStep, and the controls by
// their object names. make_window_pictures.sh builds it from an older commit.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/files/settings_store.h"
#include "app/window/main_window.h"
#include "engine/step.h"
#include "entry/function_column.h"

using namespace mincard;

namespace {

// The parts of the window taken at every step, by their object names.
constexpr const char* kParts[] = {"grid",       "stepText",    "answerPanel", "mapView",
                                  "markLegend", "bottomPanel", "leftPanel"};

// The card and the map share their splitter as the window before six-variable cards
// shared it, so that a change of the split leaves the parts' pictures comparable; the
// split as the window makes it is in the layout.
constexpr int kCardWidth = 700;
constexpr int kMapWidth = 376;

// A walk from step 0 to the last step: the window's language and form by their menu
// entries, then the sample function of the count of variables, or the column.
struct Walk {
  const char* name;
  const char* language;
  const char* form;
  std::uint8_t varCount;
  const char* column;
};

template <class T>
T* Named(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no control named %s", name);
  return child;
}

// Waits for the condition while the events run; a minute without it is a fault.
void WaitFor(const char* what, const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 60000) qFatal("waited a minute for %s", what);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

void Activate(MainWindow& window) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
}

// Next by the button, without giving it the focus; the answers' message box of the last
// step is closed once it has come.
void Next(MainWindow& window) {
  const int before = StepNumber(window.CurrentStep());
  const bool last = StepAfter(window.CurrentStep()) == kLastStep;
  bool boxClosed = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&boxClosed] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      box->close();
      boxClosed = true;
    }
  });
  poll.start();
  Named<QPushButton>(window, "nextButton")->click();
  WaitFor("the next step", [&] {
    return StepNumber(window.CurrentStep()) == before + 1 && (!last || boxClosed) &&
           !QApplication::activeModalWidget();
  });
  Activate(window);
}

// The first answer of the list chosen by a click, as the user shows its loops.
void ChooseFirstAnswer(MainWindow& window) {
  auto* list = Named<QAbstractItemView>(window, "answerList");
  const QRect item = list->visualRect(list->model()->index(0, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

BooleanFunction Column(const char* text) {
  const ColumnReading reading = ReadFunctionColumn(text);
  if (!reading.Function) qFatal("bad column %s", text);
  return *reading.Function;
}

constexpr Walk kWalks[] = {
    {"v3-dnf", "russianAction", "dnfAction", 3, nullptr},
    {"v4-cnf-dontcare", "russianAction", "cnfAction", 4, "10-1011-0110-01-"},
    {"v4-dnf-english", "englishAction", "dnfAction", 4, nullptr},
    {"v5-dnf", "russianAction", "dnfAction", 5, nullptr},
};

void Start(MainWindow& window, const Walk& walk) {
  Named<QAction>(window, walk.language)->trigger();
  Named<QAction>(window, walk.form)->trigger();
  if (walk.column) {
    window.StartWith(Column(walk.column));
  } else {
    window.SetVarCount(walk.varCount);
  }
}

// What is not a picture, by a key of its own: the parts' sizes as the window lays them
// out, its title and the entries of each menu.
using Layout = std::map<std::string, std::string>;

void AddLayout(MainWindow& window, const std::string& walk, Layout& layout) {
  for (const char* part : kParts) {
    const QSize size = Named<QWidget>(window, part)->size();
    layout[walk + ' ' + part] = std::to_string(size.width()) + 'x' + std::to_string(size.height());
  }
  layout[walk + " title"] = window.windowTitle().toStdString();
  for (const QAction* item : Named<QMenuBar>(window, "menuBar")->actions()) {
    std::string entries;
    if (const QMenu* menu = item->menu()) {
      for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries += '[' + action->text().toStdString() + (action->isEnabled() ? "" : " off") +
                   (action->isChecked() ? " on" : "") + "] ";
      }
    }
    layout[walk + " menu " + item->text().toStdString()] = entries;
  }
}

// A hidden part is a picture of one pixel under a name of its own.
void AddPicture(QWidget& widget, const QString& name, std::map<QString, QImage>& pictures) {
  if (!widget.isVisible()) {
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    pictures[name + QStringLiteral("-hidden.png")] = nothing;
    return;
  }
  pictures[name + QStringLiteral(".png")] = widget.grab().toImage();
}

// Every picture by its file name.
std::map<QString, QImage> TakePictures(const QString& messages, Layout& layout) {
  std::map<QString, QImage> pictures;
  for (const Walk& walk : kWalks) {
    QTemporaryDir settings;  // each window as at its first start
    if (!settings.isValid()) qFatal("no temporary folder");
    SetSettingsFolder(settings.path());
    MainWindow window(QStringList{messages});
    window.resize(1280, 900);
    window.show();
    Activate(window);
    Start(window, walk);
    // A new language reaches the widgets by posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    AddLayout(window, walk.name, layout);
    AddPicture(*Named<QWidget>(window, "menuBar"), QStringLiteral("%1-menuBar").arg(walk.name),
               pictures);
    Named<QSplitter>(window, "cardMapSplitter")->setSizes({kCardWidth, kMapWidth});
    const auto take = [&](const QString& state) {
      for (const char* part : kParts) {
        AddPicture(*Named<QWidget>(window, part),
                   QStringLiteral("%1-%2-%3").arg(walk.name, state, part), pictures);
      }
    };
    for (;;) {
      take(QStringLiteral("step%1").arg(StepNumber(window.CurrentStep()), 2, 10, QChar(u'0')));
      if (window.CurrentStep() == kLastStep) break;
      Next(window);
    }
    ChooseFirstAnswer(window);
    take(QStringLiteral("chosen"));
  }
  return pictures;
}

// A walk that leaves a part the same throughout took no real pictures of it.
void CheckEveryPartChanges(const std::map<QString, QImage>& taken) {
  for (const Walk& walk : kWalks) {
    for (const char* part : kParts) {
      if (std::string_view(part) == "leftPanel") continue;  // the same at every step
      const QString prefix = QString::fromLatin1(walk.name) + u'-';
      const QString suffix = QStringLiteral("-%1").arg(QString::fromLatin1(part));
      std::vector<const QImage*> shown;
      for (const auto& [name, picture] : taken) {
        if (name.startsWith(prefix) && (name.endsWith(suffix + QStringLiteral(".png")) ||
                                        name.endsWith(suffix + QStringLiteral("-hidden.png"))))
          shown.push_back(&picture);
      }
      bool changes = false;
      for (const QImage* picture : shown) changes |= *picture != *shown.front();
      if (!changes) qFatal("%s: %s never changed", walk.name, part);
    }
  }
}

// The pixels that differ: their bounding rectangle and their count.
std::pair<QRect, long> Difference(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  QRect box;
  long count = 0;
  for (int y = 0; y < left.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
    for (int x = 0; x < left.width(); ++x) {
      if (l[x] == r[x]) continue;
      box |= QRect(x, y, 1, 1);
      ++count;
    }
  }
  return {box, count};
}

std::vector<std::string> ReadLines(const QString& file) {
  std::ifstream in(file.toStdString());
  if (!in) qFatal("cannot read %s", qPrintable(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether the text is the pattern, where * stands for any text.
bool Matches(std::string_view text, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (text.substr(0, star) != pattern.substr(0, star)) return false;
  for (std::size_t at = star; at <= text.size(); ++at) {
    if (Matches(text.substr(at), pattern.substr(star + 1))) return true;
  }
  return false;
}

// One difference from the reference, as CHANGES names it ("picture NAME" or "layout LINE",
// the line as the window has it now), and what it is.
struct Change {
  std::string key;
  std::string what;
};

std::vector<Change> Differences(const std::map<QString, QImage>& taken, const Layout& layout,
                                const QDir& references) {
  std::vector<Change> changes;
  const auto add = [&changes](const std::string& key, const std::string& what) {
    changes.push_back({key, what});
  };
  Layout before;
  for (const std::string& line : ReadLines(references.filePath(QStringLiteral("layout.txt")))) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) qFatal("a layout line without a key: %s", line.c_str());
    before[line.substr(0, colon)] = line.substr(colon + 2);
  }
  for (const auto& [key, now] : layout) {
    const auto then = before.find(key);
    if (then == before.end()) {
      add("layout " + key + ": " + now, "new");
    } else if (then->second != now) {
      add("layout " + key + ": " + now, "was " + then->second);
    }
  }
  for (const auto& [key, then] : before) {
    if (!layout.count(key)) add("layout " + key + ": (none)", "was " + then);
  }
  for (const auto& [name, picture] : taken) {
    const std::string key = "picture " + name.toStdString();
    const QImage reference(references.filePath(name));
    if (reference.isNull()) {
      add(key, "no reference picture");
    } else if (reference.size() != picture.size()) {
      add(key, std::to_string(picture.width()) + 'x' + std::to_string(picture.height()) +
                   ", the reference " + std::to_string(reference.width()) + 'x' +
                   std::to_string(reference.height()));
    } else if (const auto [box, count] = Difference(reference, picture); count > 0) {
      add(key, std::to_string(count) + " pixels within " + std::to_string(box.width()) + 'x' +
                   std::to_string(box.height()) + " at (" + std::to_string(box.x()) + ", " +
                   std::to_string(box.y()) + ')');
    }
  }
  for (const QString& name : references.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    if (!taken.count(name)) add("picture " + name.toStdString(), "not taken any more");
  }
  return changes;
}

int Compare(const std::vector<Change>& changes, const QString& changesFile) {
  std::vector<std::string> patterns;
  for (const std::string& line : ReadLines(changesFile)) {
    if (!line.empty() && line[0] != '#') patterns.push_back(line);
  }
  std::vector<bool> used(patterns.size(), false);
  int unexplained = 0;
  for (const Change& change : changes) {
    bool explained = false;
    for (std::size_t k = 0; k < patterns.size(); ++k) {
      if (!Matches(change.key, patterns[k])) continue;
      explained = true;
      used[k] = true;
    }
    std::printf("%s %s: %s\n", explained ? "changed on purpose:" : "DIFFERS:", change.key.c_str(),
                change.what.c_str());
    unexplained += !explained;
  }
  int stale = 0;
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    if (used[k]) continue;
    std::printf("NO LONGER DIFFERS: %s\n", patterns[k].c_str());
    ++stale;
  }
  std::printf("%zu differences, %d of them not named in the changes; %d changes not seen\n",
              changes.size(), unexplained, stale);
  return unexplained == 0 && stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const bool write = mode == QStringLiteral("--write") && argc == 3;
  const bool compare = mode == QStringLiteral("--compare") && argc == 4;
  if (!write && !compare) {
    std::fprintf(stderr, "usage: window_pictures --write DIR | --compare DIR CHANGES\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("mincard"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  QApplication::setCursorFlashTime(0);  // a caret that blinks would be there or not
  QTemporaryDir messages;               // no messages.txt: the built-in step texts
  if (!messages.isValid()) qFatal("no temporary folder");

  const QDir dir(QString::fromLocal8Bit(argv[2]));
  Layout layout;
  const std::map<QString, QImage> taken = TakePictures(messages.path(), layout);
  CheckEveryPartChanges(taken);
  if (compare) return Compare(Differences(taken, layout, dir), QString::fromLocal8Bit(argv[3]));
  if (!QDir().mkpath(dir.path())) qFatal("cannot make %s", qPrintable(dir.path()));
  for (const auto& [name, picture] : taken) {
    if (!picture.save(dir.filePath(name), "PNG", 0)) qFatal("cannot save %s", qPrintable(name));
  }
  std::ofstream out(dir.filePath(QStringLiteral("layout.txt")).toStdString());
  for (const auto& [key, value] : layout) out << key << ": " << value << '\n';
  std::printf("%zu pictures saved in %s\n", taken.size(), qPrintable(dir.path()));
  return out ? 0 : 1;
}
