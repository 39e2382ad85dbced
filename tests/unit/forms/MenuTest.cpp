/*
 * Drives the ornament's popup menu and the font dialog the way a user or a screen reader would. A
 * test puts skins and sounds into their folders first and then creates the form, because the file
 * items are listed by PopupMenu1Popup from what lies on disk. It then triggers items and reads the
 * result from the form's fields. The dialog tests work the other way round: ChooseFont blocks in a
 * modal loop, so WhenFontDialogOpens has to be called before it and acts from a timer inside that
 * loop.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <cmath>
#include <functional>

#include "SettingsFixture.h"
#include "imaging/AlphaBitmap.h"
#include "platform/desktop/FontDialog.h"

namespace {

class MenuTest : public SettingsFixture {};

// Captions of a menu's items, "-" for a separator and "*" after a checked item.
QStringList Captions(const QMenu* menu) {
  // Hidden actions are listed too, since only separators and check marks are looked at. That is
  // why "Remove" can stand in an expected list while a separate check says it is invisible.
  QStringList captions;
  for (const QAction* action : menu->actions()) {
    captions << (action->isSeparator() ? QStringLiteral("-")
                                       : action->text() + (action->isChecked() ? "*" : ""));
  }
  return captions;
}

TEST_F(MenuTest, TreeInDisplayOrderWithItsMarks) {
  CreateForm();
  EXPECT_EQ(Captions(&form->PopupMenu1),
            (QStringList{"About...", "Merry Christmas a Friend...", "Download", "-", "Show/Hide",
                         "Due Date", "Skins", "Sounds", "Font...", "-", "Settings", "-", "Exit"}));
  EXPECT_EQ(form->PopupMenu1.defaultAction(), form->ShowHide1);
  EXPECT_EQ(Captions(form->DueDate1),
            (QStringList{"Christmas - December 24 2026", "Christmas - December 25 2026*",
                         "New Year - January 1 2027", "Julian Christmas - January 7 2027", "-",
                         "Another Date...", "Remove"}));
  EXPECT_FALSE(form->Remove1->menuAction()->isVisible());  // while there is nothing to remove
  EXPECT_EQ(
      Captions(form->Settings1),
      (QStringList{"Load at Startup*", "Always On Top*", "Display Shadow*", "Show Days Remaining*",
                   "Show Stars*", "Notify on the Day*", "Lock Position", "Size"}));
  EXPECT_EQ(Captions(form->Size1), (QStringList{"75 %", "100 %*", "150 %", "200 %"}));
  // No skin is listed yet: the file items are added by PopupMenu1Popup, which has not run here.
  // The two neighbouring separators in the sounds list below are the gap that the sound files fill
  // later.
  EXPECT_EQ(Captions(form->Skins1), (QStringList{"-", "Open Skins Folder"}));
  EXPECT_EQ(Captions(form->Sounds1), (QStringList{"Every Hour*", "Every Half Hour", "Never", "-",
                                                  "-", "Volume", "Play Now"}));
  EXPECT_EQ(Captions(form->Volume1), (QStringList{"Quiet", "Normal*", "Loud"}));
  EXPECT_EQ(form->Download1->actions().size(), 2);
}

// What a screen reader learns of an item: its role, and whether it is checked.
TEST_F(MenuTest, ScreenReadersTellSwitchesRadioItemsAndSubmenusApart) {
  WriteSkin("snow", 10, 10, QColor(1, 2, 3, 255));
  CreateForm();
  form->PopupMenu1Popup();
  // Switched off so that the table below holds a check box in each state: "Load at Startup" on and
  // this one off.
  form->ShowDays1->setChecked(false);
  const QAction* snow = form->Skins1->actions().at(1);  // after the default skin, nice4
  ASSERT_EQ(snow->text(), "snow");
  const struct {
    const QAction* item;
    QAccessible::Role role;
    bool checked;
  } cases[] = {
      {form->About1, QAccessible::MenuItem, false},
      {form->Download1->menuAction(), QAccessible::PopupMenu, false},
      {form->DueDate1->menuAction(), QAccessible::PopupMenu, false},
      {form->Skins1->menuAction(), QAccessible::PopupMenu, false},
      {form->Sounds1->menuAction(), QAccessible::PopupMenu, false},
      {form->Settings1->menuAction(), QAccessible::PopupMenu, false},
      {form->Christmas1, QAccessible::RadioButton, true},
      {form->NewYear1, QAccessible::RadioButton, false},
      {form->EveryHalfHour1, QAccessible::RadioButton, false},
      {form->Skins1->actions().at(0), QAccessible::RadioButton, true},
      {snow, QAccessible::RadioButton, false},
      {form->chbStartup, QAccessible::CheckBox, true},
      {form->ShowDays1, QAccessible::CheckBox, false},
      {form->N5, QAccessible::Separator, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item->text().toStdString());
    // The cast is needed because Qt's query takes a non-const QObject; the item itself is not
    // changed here.
    QAccessibleInterface* item =
        QAccessible::queryAccessibleInterface(const_cast<QAction*>(c.item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), c.role);
    EXPECT_EQ(item->state().checked, c.checked);
    // Checkable must be set for exactly the two roles that carry a mark, so a plain item or
    // submenu is not read out as "not checked".
    EXPECT_EQ(item->state().checkable,
              c.role == QAccessible::RadioButton || c.role == QAccessible::CheckBox);
    // A menu caption writes a literal ampersand as "&&", and a reader should hear one. text()
    // returns a copy, so the replacement does not touch the item's own caption.
    EXPECT_EQ(item->text(QAccessible::Name), c.item->text().replace("&&", "&"));
    if (c.role == QAccessible::PopupMenu) {
      // The single child of a submenu's item is the submenu itself, which lets a reader step down
      // into it. The checks after the loop follow the same links upwards.
      ASSERT_EQ(item->childCount(), 1);
      EXPECT_EQ(item->child(0)->object(), c.item->menu());
    }
  }
  // An item lies in the menu that shows it, as that menu's child.
  QAccessibleInterface* settings = QAccessible::queryAccessibleInterface(form->Settings1);
  QAccessibleInterface* startup = QAccessible::queryAccessibleInterface(form->chbStartup);
  EXPECT_EQ(startup->parent()->object(), form->Settings1);
  EXPECT_EQ(settings->indexOfChild(startup), 0);
  QAccessibleInterface* settingsItem =
      QAccessible::queryAccessibleInterface(form->Settings1->menuAction());
  // Separators count as children as well: "About..." is 0, the first separator 3, "Font..." 8 and
  // the second separator 9, which puts "Settings" at 10.
  EXPECT_EQ(settingsItem->parent()->object(), &form->PopupMenu1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&form->PopupMenu1)->indexOfChild(settingsItem),
            10);
  // The submenu's parent is the item that opens it, not the popup menu directly, so the way up
  // retraces the way down.
  EXPECT_EQ(settings->parent(), settingsItem);
}

TEST_F(MenuTest, ScreenReadersActOnItemsAsAClickDoes) {
  CreateForm();
  QAccessibleActionInterface* startup =
      QAccessible::queryAccessibleInterface(form->chbStartup)->actionInterface();
  ASSERT_NE(startup, nullptr);
  ASSERT_EQ(startup->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  // "Load at Startup" is checked in a new form, so one press has to leave it unchecked, just as a
  // click would.
  startup->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(form->chbStartup->isChecked());
  QAccessibleActionInterface* sounds =
      QAccessible::queryAccessibleInterface(form->Sounds1->menuAction())->actionInterface();
  EXPECT_EQ(sounds->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
}

TEST_F(MenuTest, PopupListsFilesSortedWithoutCaseSkippingHiddenFilesAndFolders) {
  // The names are chosen to tell the sort orders apart: by character code "Zeta" would come before
  // "nice4", without regard to case it comes last. "x.backup" shows that only the final extension
  // is cut from a file name.
  WriteSkin("Zeta", 10, 10, QColor(1, 2, 3, 255));
  WriteSkin("x.backup", 10, 10, QColor(1, 2, 3, 255));
  WriteSkin("Zeta@2x", 20, 20, QColor(1, 2, 3, 255));  // Zeta's HiDPI drawing, no skin of its own
  WriteSkin(".hidden", 10, 10, QColor(1, 2, 3, 255));
  // A folder whose name ends like a skin's file must not be listed; "folder.mp3" below is the same
  // trap for sounds.
  std::filesystem::create_directories(folder_ / "skins" / "old.png");
  Touch("skins/notes.txt");
  Touch("sounds/Jingle Bells.mp3");
  Touch("sounds/aurora.mp3");
  Touch("sounds/.secret.mp3");
  Touch("sounds/readme.txt");
  std::filesystem::create_directories(folder_ / "sounds" / "folder.mp3");
  CreateForm();
  // Set directly on the form, without a click: the popup takes its check mark from this name.
  form->FSoundName = "Jingle Bells";

  // Twice: the second rebuild replaces the file items instead of adding to them.
  form->PopupMenu1Popup();
  form->PopupMenu1Popup();
  EXPECT_EQ(Captions(form->Skins1),
            (QStringList{"nice4*", "white", "x.backup", "Zeta", "-", "Open Skins Folder"}));
  EXPECT_EQ(Captions(form->Sounds1),
            (QStringList{"Every Hour*", "Every Half Hour", "Never", "-", "aurora", "Jingle Bells*",
                         "-", "Volume", "Play Now"}));
  for (QAction* item : form->Skins1->actions()) {
    if (!item->isSeparator() && item != form->OpenSkinsFolder1) {
      EXPECT_EQ(item->objectName(), item->text());
    }
  }

  // The mark compares names exactly.
  form->FSkinName = "Nice4";
  // The marks are set during the popup, so the changed name shows only after another one. "Nice4"
  // equals no listed name, and the list is left without a mark.
  form->PopupMenu1Popup();
  EXPECT_EQ(Captions(form->Skins1),
            (QStringList{"nice4", "white", "x.backup", "Zeta", "-", "Open Skins Folder"}));
}

TEST_F(MenuTest, WithoutASoundsFolderOnlyTheFrequenciesRemain) {
  // Removed before the form exists, so both the creation and the popup have to cope with a missing
  // folder.
  std::filesystem::remove_all(folder_ / "sounds");
  CreateForm();
  form->PopupMenu1Popup();
  EXPECT_EQ(Captions(form->Sounds1), (QStringList{"Every Hour*", "Every Half Hour", "Never", "-",
                                                  "-", "Volume", "Play Now"}));
}

TEST_F(MenuTest, UserFilesJoinTheListsOnceAndWinOverShippedOnes) {
  const std::filesystem::path user = UserFolder();
  std::filesystem::create_directories(user / "skins");
  std::filesystem::create_directories(user / "sounds");
  // The size differs from that of the shipped skin of the same name, so the bitmap's width tells
  // which of the two files was loaded.
  WritePng(user / "skins" / "nice4.png", 50, 60, QColor(0, 0, 255, 255));
  WritePng(user / "skins" / "Aurora.png", 10, 10, QColor(0, 0, 255, 255));
  std::filesystem::create_directories(user / "skins" / "white.png");  // a folder hides nothing
  // The user's file is a copy of the program's own recording, because the test ends by expecting
  // the player to have opened it.
  std::filesystem::copy_file(std::filesystem::path(GLIMMER_PROGRAM_DIR) / "sounds" / "MusicBox.mp3",
                             user / "sounds" / "MusicBox.mp3");
  // The same name now lies in both folders; the list must show it once and the player must get the
  // user's path.
  Touch("sounds/MusicBox.mp3");
  Touch("sounds/aurora.mp3");
  CreateForm();

  form->PopupMenu1Popup();
  EXPECT_EQ(Captions(form->Skins1),
            (QStringList{"Aurora", "nice4*", "white", "-", "Open Skins Folder"}));
  EXPECT_EQ(Captions(form->Sounds1),
            (QStringList{"Every Hour*", "Every Half Hour", "Never", "-", "aurora", "MusicBox", "-",
                         "Volume", "Play Now"}));

  // No item has been clicked: the default skin already comes from the user's file, 50 pixels wide.
  EXPECT_EQ(form->FSkinBitmap->Width(), 50);
  // In the user's folder "white.png" is a directory, so the search has to go on to the shipped
  // file, which is 120 pixels wide.
  form->LoadSkin("white");
  EXPECT_EQ(form->FSkinBitmap->Width(), 120);
  form->inmSoundsClick(Item(form->Sounds1, "MusicBox"));
  EXPECT_EQ(form->MediaPlayer1.FileName(), (user / "sounds" / "MusicBox.mp3").string());
  EXPECT_TRUE(form->MediaPlayer1.IsOpen());
}

TEST_F(MenuTest, TheUserFolderIsLeftUnmade) {
  // Creating, showing, opening the menu, choosing a skin and hiding, which saves the settings,
  // must all work without creating the user's folder as a side effect.
  CreateForm();
  form->SetVisible(true);
  form->PopupMenu1Popup();
  form->inmSkinsClick(form->Skins1->actions().front());
  form->SetVisible(false);
  EXPECT_FALSE(std::filesystem::exists(UserFolder()));
}

TEST_F(MenuTest, ChoosingFileItemsReadsTheNameBack) {
  WriteSkin("x.backup", 40, 30, QColor(0, 200, 0, 255));
  Touch("sounds/Jingle Bells.mp3");
  CreateForm();
  form->PopupMenu1Popup();
  // One star gets values other than zero, so that the check after the choice can tell a reset from
  // stars that were empty all along.
  form->FStars[3] = {5, 6, 7, 1};

  // The dot in the name must survive: the name read back is the whole "x.backup", and the width of
  // 40 shows that this very file was loaded.
  Item(form->Skins1, "x.backup")->trigger();
  EXPECT_EQ(form->FSkinName, "x.backup");
  EXPECT_EQ(form->FSkinBitmap->Width(), 40);
  for (const TStarState& star : form->FStars)
    EXPECT_EQ(star.X + star.Y + star.Alpha + star.Phase, 0);

  Item(form->Sounds1, "Jingle Bells")->trigger();
  EXPECT_EQ(form->FSoundName, "Jingle Bells");
}

// Acts on the font dialog once it is open (it runs its own modal loop). A dialog that the
// action leaves open is a failure, closed so that the test ends.
void WhenFontDialogOpens(std::function<void(QDialog&, QFontDialog&)> act) {
  // The timer has no owner, since this function returns before the dialog exists; it deletes
  // itself once the dialog is found. The lambda holds its own copy of the action for the same
  // reason.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopped before the action runs, because the action may process events and a further tick
    // would start it a second time.
    poll->stop();
    poll->deleteLater();
    act(*dialog, *dialog->findChild<QFontDialog*>());
    // The check waits for the event loop's next turn, after the action has returned. By then the
    // dialog may be gone, and the QPointer turns null in that case instead of dangling.
    QTimer::singleShot(0, [open = QPointer<QDialog>(dialog)] {
      if (!open || !open->isVisible()) return;
      ADD_FAILURE() << "the dialog stayed open";
      // Ends the modal loop, so that ChooseFont returns to the test instead of blocking it for
      // good.
      open->reject();
    });
  });
  poll->start(5);
}

// sendEvent delivers the press before it returns, straight to the target whatever has the focus.
// That is also why the event may live on the stack.
void Key(QObject* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
}

TEST_F(MenuTest, FontDialogCancelChangesNothingAndItsKeysActOnTheWholeDialog) {
  // In order the face, the size, the colour and the style; the tests below change one of them and
  // compare the whole value.
  const platform::Font before{"DS-Digital", 16, 16777215, 0};
  platform::Font font = before;

  // Escape inside the chooser closes the whole dialog, not just the chooser within it.
  WhenFontDialogOpens([](QDialog&, QFontDialog& chooser) { Key(&chooser, Qt::Key_Escape); });
  EXPECT_FALSE(platform::ChooseFont(font, nullptr));
  EXPECT_EQ(font, before);

  // A size typed and confirmed with Return is taken; the rest stays as it was.
  WhenFontDialogOpens([](QDialog&, QFontDialog& chooser) {
    // The size field is recognised by its integer validator, as the chooser's other line edits are
    // not told apart by name. The loop returns after the first match, so Return is sent only once.
    for (QLineEdit* edit : chooser.findChildren<QLineEdit*>()) {
      if (qobject_cast<const QIntValidator*>(edit->validator()) == nullptr) continue;
      edit->setText(QStringLiteral("28"));
      Key(edit, Qt::Key_Return);
      return;
    }
    // Without a size field no key is sent, and WhenFontDialogOpens closes the dialog that is still
    // open.
    ADD_FAILURE() << "no size field";
  });
  EXPECT_TRUE(platform::ChooseFont(font, nullptr));
  EXPECT_EQ(font, (platform::Font{"DS-Digital", 28, 16777215, 0}));
}

// The list of the chooser that offers the given entry.
QListView* ListOffering(QFontDialog& chooser, const QString& entry) {
  // An exact match for the first hit is enough to identify the list, which spares relying on the
  // order or the names of the chooser's inner widgets. Null means that no list has the entry.
  for (QListView* list : chooser.findChildren<QListView*>()) {
    if (!list->model()
             ->match(list->model()->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly)
             .isEmpty()) {
      return list;
    }
  }
  return nullptr;
}

TEST_F(MenuTest, FontDialogPicksAnUprightStyleForANewFaceAndShowsTheColour) {
  platform::Font font{"DS-Digital", 16, 16777215, 0};  // white
  WhenFontDialogOpens([](QDialog& dialog, QFontDialog& chooser) {
    // The swatch of white is framed, so that it shows on a light button.
    const QImage swatch = dialog.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)
                              ->icon()
                              .pixmap(24, 14)
                              .toImage();
    // The pixmap is 24 by 14, so (0, 0) lies on the frame and (12, 7) inside the fill. The search
    // for the button covers direct children only, which passes over buttons inside the chooser.
    EXPECT_NE(swatch.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(swatch.pixelColor(12, 7), QColor(Qt::white));
    // The sample is written in the colour, on a background it shows on.
    QLineEdit* sample = nullptr;
    // The sample field is found by its text, as Qt's font dialog shows it; its palette then gives
    // both text and background colour.
    for (QLineEdit* edit : chooser.findChildren<QLineEdit*>()) {
      if (edit->text() == QStringLiteral("AaBbYyZz")) sample = edit;
    }
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_NE(sample->palette().color(QPalette::Base), QColor(Qt::white));

    // Needs DejaVu Sans installed. A failed ASSERT leaves just this lambda, before accept(); the
    // dialog is then rejected by the helper and ChooseFont returns false.
    QListView* families = ListOffering(chooser, QStringLiteral("DejaVu Sans"));
    ASSERT_NE(families, nullptr);
    families->setCurrentIndex(families->model()
                                  ->match(families->model()->index(0, 0), Qt::DisplayRole,
                                          QStringLiteral("DejaVu Sans"), 1, Qt::MatchExactly)
                                  .front());
    dialog.accept();
  });
  ASSERT_TRUE(platform::ChooseFont(font, nullptr));
  // Only the face has changed: size and colour are kept, and the style is still the upright 0.
  EXPECT_EQ(font, (platform::Font{"DejaVu Sans", 16, 16777215, 0}));
}

}  // namespace

// The frame's cost is bounded: a skin whose frame at this screen's scale would be over the limit
// is refused from the menu like an unreadable one, with the frame's size and the limit, and the
// skin before it stays. This test also runs at scale 2 (see tests/CMakeLists.txt).
TEST_F(MenuTest, SkinsJustWithinAndJustOverTheFrameLimit) {
  CreateForm();
  form->SetVisible(true);
  const double ratio = form->Window.devicePixelRatioF();
  // Measured in device pixels at this ratio, so it is added to the scaled skin's height and not
  // scaled again.
  const int textHeight =
      AlphaBitmap::TextBitmapSize(form->FCountdownText, form->Font, ratio).Height;
  // A skin as wide as the limit's square at this scale: the frame is that wide, and its height
  // is the skin's scaled height and the text's.
  const int side = static_cast<int>(std::sqrt(TfrmVQCountdownClock::kMaxFramePixels));
  // The limit of 16777216 pixels gives a side of 4096; at scale 2 the skin is 2048 wide and its
  // frame 4096 again.
  const int width = static_cast<int>(side / ratio);
  // Starts one row above the estimate and steps down until the rounded height fits. With a text 40
  // high at scale 2, (4096 - 40) / 2 + 1 is 2029, whose frame of 4098 is too high; 2028 gives
  // exactly 4096.
  int rows = static_cast<int>((side - textHeight) / ratio) + 1;
  while (std::lround(rows * ratio) + textHeight > side) --rows;
  WriteSkin("within", width, rows, QColor(0, 0, 200, 255));
  // One more row takes the frame past the limit on its total pixels, while each side is still far
  // below 16384.
  WriteSkin("over", width, rows + 1, QColor(0, 200, 0, 255));
  form->PopupMenu1Popup();

  Item(form->Skins1, "over")->trigger();
  // The refusal leaves both the name and the loaded bitmap as they were, so the form goes on
  // drawing nice4, 300 pixels high.
  EXPECT_EQ(form->FSkinName, "nice4");
  EXPECT_EQ(form->FSkinBitmap->Height(), 300);
  ASSERT_EQ(boxes.size(), 1u);
  const std::string size = std::to_string(side) + " x " +
                           std::to_string(std::lround((rows + 1) * ratio) + textHeight) + " pixels";
  EXPECT_NE(boxes[0].find("over.png\": its frame would be " + size), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("over the limit of 16384 pixels a side and 16777216 pixels in all."),
            std::string::npos)
      << boxes[0];

  Item(form->Skins1, "within")->trigger();
  EXPECT_EQ(form->FSkinName, "within");
  // Still the one box from the refused skin: a frame just within the limit is accepted without a
  // message.
  EXPECT_EQ(boxes.size(), 1u);
  // The window takes the frame's size in logical pixels, rounded up.
  const auto logical = [ratio](double device) {
    // Rounding up keeps the last device pixel inside the window: at scale 2 a height of 4095 needs
    // 2048 logical pixels, not 2047.
    return static_cast<int>(std::ceil(device / ratio));
  };
  EXPECT_EQ(form->Window.size(),
            QSize(logical(side), logical(std::round(rows * ratio) + textHeight)));
  form->SetVisible(false);
}
