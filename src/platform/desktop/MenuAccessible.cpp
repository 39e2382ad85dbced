// How a screen reader meets popup menus and their items.
#include "platform/desktop/MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace platform {
namespace {

// The caption as spoken: a lone "&" marks the mnemonic, "&&" is an "&".
QString Spoken(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The index steps past the marker and the character after it is copied whatever it is, so
    // "&Save && Exit" becomes "Save & Exit". A "&" at the very end has nothing after it: the loop
    // stops there instead of reading past the caption.
    if (caption[i] == '&' && ++i == caption.size()) break;
    spoken += caption[i];
  }
  return spoken;
}

// One menu item, answered live from its action and the menu that shows it, so no state is cached
// here that could go stale. The tree alternates: a menu's children are items, and an item's only
// possible child is the submenu it opens.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* owner, QAction* action) : owner_(owner), action_(action) {}

  // Both pointers turn null when their object is destroyed. Other methods use them unchecked, so
  // they may be called only while this holds.
  bool isValid() const override { return owner_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_->windowHandle(); }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  int childCount() const override { return action_->menu() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                         : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QRect rect() const override {
    // actionGeometry counts from the menu's corner, screen readers from the screen's: an item at
    // (0,24) in a menu at (300,200) is reported at (300,224).
    return owner_->actionGeometry(action_).translated(owner_->mapToGlobal(QPoint(0, 0)));
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Spoken(action_->text()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}  // named by its caption only

  QAccessible::Role role() const override {
    // The order decides: an item that opens a submenu counts as a popup menu even if it is
    // checkable too.
    if (action_->isSeparator()) return QAccessible::Separator;
    if (action_->menu()) return QAccessible::PopupMenu;
    if (!action_->isCheckable()) return QAccessible::MenuItem;
    const QActionGroup* group = action_->actionGroup();
    // A group with policy None lets its items be checked independently, so they stay check boxes.
    const bool radio = group && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None;
    return radio ? QAccessible::RadioButton : QAccessible::CheckBox;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !owner_->isVisible() || !action_->isVisible();
    s.focused = owner_->activeAction() == action_;
    // A separator counts as disabled whatever its own flag says, in line with actionNames, which
    // offers nothing for it.
    s.disabled = action_->isSeparator() || !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    s.hasPopup = action_->menu() != nullptr;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed because the result is a void pointer: the action interface is the second
    // base and lies at another address than the object's start.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  // As a click does: a submenu opens; any other item closes the menus, then acts.
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == showMenuAction() && action_->menu()) {
      owner_->setActiveAction(action_);
    } else if (name == pressAction()) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      // Popups hold the mouse and keyboard, so they are closed first; a handler that opens a
      // dialog then finds the input free.
      action_->trigger();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMenu> owner_;
  QPointer<QAction> action_;
};

// The menu that shows the item (a submenu's own action lies in the menu above it).
QMenu* OwnerMenu(const QAction& action) {
  // An action may also sit in a tool bar or menu bar; those are passed over, and the first menu
  // that lists it wins.
  for (QObject* associated : action.associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(associated);
    if (menu && menu->actions().contains(&action)) return menu;
  }
  return nullptr;
}

// A menu, its items as its children; a submenu is the child of the item that opens it.
class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  // Separators and hidden items count too, so that indexes here, in child and in indexOfChild all
  // refer to the same action list.
  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> items = Menu()->actions();
    // The query comes back through AccessibleMenu below, which makes the item's interface.
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index])
                                              : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* item = child ? qobject_cast<QAction*>(child->object()) : nullptr;
    return item ? static_cast<int>(Menu()->actions().indexOf(item)) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* item = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return item && !item->isSeparator() ? QAccessible::queryAccessibleInterface(item) : nullptr;
  }
  QAccessibleInterface* parent() const override {
    // Mirrors MenuItemAccessible::child, so that walking up from a submenu reaches the item that
    // led down to it. A context menu lies in no other menu and keeps the widget's parent.
    if (OwnerMenu(*Menu()->menuAction())) {
      return QAccessible::queryAccessibleInterface(Menu()->menuAction());
    }
    return QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Spoken(Menu()->title()) : QAccessibleWidget::text(t);
  }

 private:
  // The constructor accepts only a QMenu, so the cast needs no check.
  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

// Qt asks with the object's class name and then those of its base classes, so subclasses of QMenu
// and QAction arrive here as well. A nullptr leaves the object to other factories; an action that
// no menu shows ends that way.
QAccessibleInterface* AccessibleMenu(const QString& className, QObject* object) {
  if (className == QLatin1String("QMenu")) {
    auto* menu = qobject_cast<QMenu*>(object);
    return menu ? new MenuAccessible(menu) : nullptr;
  }
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = qobject_cast<QAction*>(object);
  QMenu* owner = action ? OwnerMenu(*action) : nullptr;
  return owner ? new MenuItemAccessible(owner, action) : nullptr;
}

}  // namespace

void InstallMenuAccessible() {
  // The static's initializer runs once, so repeated calls add no second factory.
  static const bool installed = (QAccessible::installFactory(&AccessibleMenu), true);
  (void)installed;
}

}  // namespace platform
