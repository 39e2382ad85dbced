// The popup menu, its skin and sound lists, the font dialog and the tray icon.
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/desktop/FontDialog.h"
#include "platform/desktop/LateTrayItem.h"
#include "platform/desktop/MenuAccessible.h"
#include "platform/desktop/Shell.h"
#include "platform/desktop/XEmbedTrayIcon.h"
#include "platform/storage/FileErrors.h"

namespace {

// Captions are written in English and shown in the user's language.
QString Caption(const char* caption) {
  return QCoreApplication::translate("Menu", caption);
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(Caption(caption));
  item->setObjectName(QString::fromUtf8(name));
  return item;
}

QAction* AddCheckItem(QMenu* menu, const char* name, const char* caption, bool checked) {
  QAction* item = AddItem(menu, name, caption);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

// Radio items: a click checks the item and unchecks the rest of its group; a click on the
// checked item leaves it checked.
QAction* AddRadioItem(QMenu* menu, QActionGroup* group, const char* name, const char* caption,
                      int tag, bool checked) {
  QAction* item = AddCheckItem(menu, name, caption, checked);
  item->setData(tag);
  group->addAction(item);
  return item;
}

QString MenuCaption(const std::string& text) {
  return QString::fromStdString(text).replace('&', QStringLiteral("&&"));
}

// Files of one extension in a subfolder of each data folder, hidden files and folders skipped,
// each name once, ordered by name without regard to case.
std::vector<std::string> BaseNamesIn(const std::vector<std::filesystem::path>& folders,
                                     const std::string& subfolder, const std::string& ext) {
  std::set<std::string> found;
  for (const std::filesystem::path& folder : folders) {
    // Stepped with an error code: a folder that fails half-way lists what was read so far.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder / subfolder, error), end;
         !error && entry != end; entry.increment(error)) {
      const std::filesystem::path& path = entry->path();
      if (path.filename().string().starts_with('.') || path.extension() != ext) continue;
      std::error_code unknown;
      if (entry->is_directory(unknown)) continue;
      found.insert(path.stem().string());
    }
  }
  std::vector<std::string> names(found.begin(), found.end());
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  });
  return names;
}

// A skin or sound item: captioned by the file's base name (bytes that are not UTF-8 shown as
// U+FFFD) and holding the name's bytes for the click; radio-styled, checked when it is the
// current one. Put before `end`, the separator after the list.
void AddFileItem(QMenu* menu, QAction* end, const std::string& name, bool checked,
                 std::function<void(QAction*)> onClick) {
  auto* item = new QAction(MenuCaption(name), menu);
  menu->insertAction(end, item);
  item->setObjectName(QString::fromStdString(name));
  item->setData(QByteArray::fromStdString(name));
  item->setCheckable(true);
  item->setChecked(checked);
  item->setActionGroup(new QActionGroup(item));
  QObject::connect(item, &QAction::triggered, item, [item, onClick = std::move(onClick)] {
    platform::RunHandler([&] { onClick(item); });
  });
}

// The items after `first` (from the top when it is null) up to `end`.
void RemoveItemsBetween(QMenu* menu, const QAction* first, const QAction* end) {
  const QList<QAction*> items = menu->actions();
  qsizetype i = first ? items.indexOf(first) + 1 : 0;
  for (; items[i] != end; ++i) {
    menu->removeAction(items[i]);
    delete items[i];
  }
}

// Every showing restores the check marks, skin, sound and font from the settings file, so a
// choice made from the tray icon's menu while the ornament is hidden is saved at once; else
// the next showing would take it back (and "Load at Startup" turned off would come back on).
void KeepWhileHidden(TfrmVQCountdownClock& form) {
  if (!form.Visible()) platform::RunHandler([&form] { form.FormStorage1.SaveSettings(); });
}

}  // namespace

void TfrmVQCountdownClock::CreateMenu() {
  platform::InstallMenuAccessible();
  QMenu* m = &PopupMenu1;
  m->setSeparatorsCollapsible(true);
  About1 = AddItem(m, "About1", QT_TRANSLATE_NOOP("Menu", "About..."));
  ellaFriend1 = AddItem(m, "ellaFriend1", QT_TRANSLATE_NOOP("Menu", "Merry Christmas a Friend..."));
  Download1 = m->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Download")));
  DownloadItem1 = AddItem(Download1, "DownloadItem1", "Zephlin Desktop Clock");
  DownloadItem2 = AddItem(Download1, "DownloadItem2", "Zephlin World Clock");
  m->addSeparator();
  ShowHide1 = AddItem(m, "ShowHide1", QT_TRANSLATE_NOOP("Menu", "Show/Hide"));
  QFont bold = ShowHide1->font();
  bold.setBold(true);
  ShowHide1->setFont(bold);
  m->setDefaultAction(ShowHide1);

  DueDate1 = m->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Due Date")));
  auto* occasions = new QActionGroup(DueDate1);
  // Captioned with their years at creation.
  ChristmasDecember2420071 =
      AddRadioItem(DueDate1, occasions, "ChristmasDecember2420071", "", 3, false);
  Christmas1 = AddRadioItem(DueDate1, occasions, "Christmas1", "", 0, true);
  NewYear1 = AddRadioItem(DueDate1, occasions, "NewYear1", "", 1, false);
  ChristmasJanuary71 = AddRadioItem(DueDate1, occasions, "ChristmasJanuary71", "", 2, false);
  DueDate1->addSeparator();
  FOccasionGroup = occasions;
  // The user's own occasions come before this item (see AddOwnOccasion).
  AnotherDate1 = AddItem(DueDate1, "AnotherDate1", QT_TRANSLATE_NOOP("Menu", "Another Date..."));
  Remove1 = DueDate1->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Remove")));
  Remove1->setObjectName(QStringLiteral("Remove1"));
  Remove1->menuAction()->setVisible(false);

  Skins1 = m->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Skins")));
  SkinsEnd = Skins1->addSeparator();
  OpenSkinsFolder1 =
      AddItem(Skins1, "OpenSkinsFolder1", QT_TRANSLATE_NOOP("Menu", "Open Skins Folder"));
  Sounds1 = m->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Sounds")));
  auto* frequency = new QActionGroup(Sounds1);
  EveryHour1 = AddRadioItem(Sounds1, frequency, "EveryHour1",
                            QT_TRANSLATE_NOOP("Menu", "Every Hour"), 0, true);
  EveryHalfHour1 = AddRadioItem(Sounds1, frequency, "EveryHalfHour1",
                                QT_TRANSLATE_NOOP("Menu", "Every Half Hour"), 0, false);
  Never1 = AddRadioItem(Sounds1, frequency, "Never1", QT_TRANSLATE_NOOP("Menu", "Never"), 0, false);
  N5 = Sounds1->addSeparator();
  SoundsEnd = Sounds1->addSeparator();
  Volume1 = Sounds1->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Volume")));
  Volumes = new QActionGroup(Volume1);
  AddRadioItem(Volume1, Volumes, "Quiet1", QT_TRANSLATE_NOOP("Menu", "Quiet"),
               static_cast<int>(sound::ChimeVolume::Quiet), false);
  AddRadioItem(Volume1, Volumes, "Normal1", QT_TRANSLATE_NOOP("Menu", "Normal"),
               static_cast<int>(sound::ChimeVolume::Normal), true);
  AddRadioItem(Volume1, Volumes, "Loud1", QT_TRANSLATE_NOOP("Menu", "Loud"),
               static_cast<int>(sound::ChimeVolume::Loud), false);
  PlayNow1 = AddItem(Sounds1, "PlayNow1", QT_TRANSLATE_NOOP("Menu", "Play Now"));

  Font1 = AddItem(m, "Font1", QT_TRANSLATE_NOOP("Menu", "Font..."));
  m->addSeparator();
  Settings1 = m->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Settings")));
  chbStartup =
      AddCheckItem(Settings1, "chbStartup", QT_TRANSLATE_NOOP("Menu", "Load at Startup"), true);
  OnTop1 = AddCheckItem(Settings1, "OnTop1", QT_TRANSLATE_NOOP("Menu", "Always On Top"), true);
  DisplayShadow1 =
      AddCheckItem(Settings1, "DisplayShadow1", QT_TRANSLATE_NOOP("Menu", "Display Shadow"), true);
  ShowDays1 =
      AddCheckItem(Settings1, "ShowDays1", QT_TRANSLATE_NOOP("Menu", "Show Days Remaining"), true);
  ShowRandomStars1 =
      AddCheckItem(Settings1, "ShowRandomStars1", QT_TRANSLATE_NOOP("Menu", "Show Stars"), true);
  NotifyOnTheDay1 = AddCheckItem(Settings1, "NotifyOnTheDay1",
                                 QT_TRANSLATE_NOOP("Menu", "Notify on the Day"), true);
  LockPosition1 =
      AddCheckItem(Settings1, "LockPosition1", QT_TRANSLATE_NOOP("Menu", "Lock Position"), false);
  Size1 = Settings1->addMenu(Caption(QT_TRANSLATE_NOOP("Menu", "Size")));
  Sizes = new QActionGroup(Size1);
  AddRadioItem(Size1, Sizes, "Size75", QT_TRANSLATE_NOOP("Menu", "75 %"), 75, false);
  AddRadioItem(Size1, Sizes, "Size100", QT_TRANSLATE_NOOP("Menu", "100 %"), 100, true);
  AddRadioItem(Size1, Sizes, "Size150", QT_TRANSLATE_NOOP("Menu", "150 %"), 150, false);
  AddRadioItem(Size1, Sizes, "Size200", QT_TRANSLATE_NOOP("Menu", "200 %"), 200, false);
  m->addSeparator();
  Exit1 = AddItem(m, "Exit1", QT_TRANSLATE_NOOP("Menu", "Exit"));

  auto on = [](QAction* item, auto handler) {
    QObject::connect(item, &QAction::triggered, item, [handler] { platform::RunHandler(handler); });
  };
  on(About1, [this] { About1Click(); });
  on(ellaFriend1, [this] { ellaFriend1Click(); });
  on(DownloadItem1, [this] { DownloadItem1Click(); });
  on(DownloadItem2, [this] { DownloadItem2Click(); });
  on(ShowHide1, [this] { ShowHide1Click(); });
  for (QAction* occasion : occasions->actions()) {
    on(occasion, [this, occasion] { DueDateClick(occasion); });
  }
  on(AnotherDate1, [this] { AnotherDate1Click(); });
  on(Font1, [this] { EditCurrentSkin1Click(); });
  on(chbStartup, [this] { chbStartupClick(); });
  on(OnTop1, [this] { OnTop1Click(); });
  on(DisplayShadow1, [this] { DisplayShadow1Click(); });
  on(Exit1, [this] { Exit1Click(); });
  on(OpenSkinsFolder1, [this] { OpenSkinsFolder1Click(); });
  on(PlayNow1, [this] { PlayNow1Click(); });
  for (QAction* size : Sizes->actions()) on(size, [this] { SizeClick(); });
  for (QAction* volume : Volumes->actions()) on(volume, [this] { VolumeClick(); });
  // Connected after the handlers above, so they run after them.
  for (QAction* choice :
       {chbStartup, OnTop1, DisplayShadow1, ShowRandomStars1, EveryHour1, EveryHalfHour1, Never1,
        ChristmasDecember2420071, Christmas1, NewYear1, ChristmasJanuary71, Font1}) {
    QObject::connect(choice, &QAction::triggered, choice, [this] { KeepWhileHidden(*this); });
  }
  QList<QAction*> choices = Sizes->actions() + Volumes->actions();
  choices << AnotherDate1 << NotifyOnTheDay1 << LockPosition1;
  for (QAction* choice : choices) {
    QObject::connect(choice, &QAction::triggered, choice, [this] { KeepWhileHidden(*this); });
  }
  QObject::connect(&PopupMenu1, &QMenu::aboutToShow,
                   [this] { platform::RunHandler([this] { PopupMenu1Popup(); }); });
}

void TfrmVQCountdownClock::CreateTrayIcon() {
  if (RxTrayIcon1) return;
  RxTrayIcon1 = std::make_unique<QSystemTrayIcon>();
  // The small sizes are drawn simpler, so the tray gets a crisp icon whatever size it asks for.
  QIcon icon(QString::fromStdString(ProgramFile("glimmerpine.png")));
  for (int size : {16, 22, 24, 32, 48, 128, 256}) {
    icon.addFile(
        QString::fromStdString(ProgramFile("icons/glimmerpine-" + std::to_string(size) + ".png")));
  }
  RxTrayIcon1->setIcon(icon);
  QApplication::setWindowIcon(icon);
  RxTrayIcon1->setToolTip(QStringLiteral("Free Glimmerpine"));
  RxTrayIcon1->setContextMenu(&PopupMenu1);
  QObject::connect(RxTrayIcon1.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger) {
                       platform::RunHandler([this] { RxTrayIcon1Click(); });
                     } else if (reason == QSystemTrayIcon::DoubleClick) {
                       if (QAction* item = PopupMenu1.defaultAction()) item->trigger();
                     } else if (reason == QSystemTrayIcon::Context) {
                       // Open already where an icon opens it itself; Qt's own item passes on
                       // a host's ContextMenu without its point.
                       if (!PopupMenu1.isVisible()) PopupMenu1.popup(QCursor::pos());
                     }
                   });
  platform::XEmbedTrayIcon::Show(*RxTrayIcon1);
  platform::LateTrayItem::Follow(*RxTrayIcon1);
}

void TfrmVQCountdownClock::PopupMenu1Popup() {
  RemoveItemsBetween(Skins1, nullptr, SkinsEnd);
  for (const std::string& name : BaseNamesIn(DataFolders(), "skins", ".png")) {
    if (name.ends_with("@2x")) continue;  // a skin's drawing for HiDPI screens
    AddSkinItem(name);
  }
  RemoveItemsBetween(Sounds1, N5, SoundsEnd);
  for (const std::string& name : BaseNamesIn(DataFolders(), "sounds", ".mp3")) {
    AddSoundItem(name);
  }
}

std::string FileItemName(const QAction& item) {
  return item.data().toByteArray().toStdString();
}

void TfrmVQCountdownClock::AddSkinItem(const std::string& name) {
  AddFileItem(Skins1, SkinsEnd, name, name == FSkinName, [this](QAction* item) {
    inmSkinsClick(item);
    KeepWhileHidden(*this);
  });
}

void TfrmVQCountdownClock::AddSoundItem(const std::string& name) {
  AddFileItem(Sounds1, SoundsEnd, name, name == FSoundName, [this](QAction* item) {
    inmSoundsClick(item);
    KeepWhileHidden(*this);
  });
}

void TfrmVQCountdownClock::inmSkinsClick(QAction* sender) {
  LoadSkin(FileItemName(*sender));
  FStars = {};
  OnDrawWidget();
}

void TfrmVQCountdownClock::EditCurrentSkin1Click() {
  platform::ChooseFont(Font, &Window);
}

void TfrmVQCountdownClock::OpenSkinsFolder1Click() {
  const std::filesystem::path folder = env_.UserDataFolder / "skins";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw platform::UserError(
        platform::FileError(QT_TRANSLATE_NOOP("Errors", "Cannot make the skins folder \"%1\": %2"),
                            folder, platform::FileProblem(error)));
  }
  platform::OpenFolder(folder);
}
