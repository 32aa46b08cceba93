#include "ui/common/access_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace kevo::ui {

QAbstractButton* ChildAccessKeyButton(const QMdiArea* area, QObject* target, const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || !target->isWidgetType()) return nullptr;
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
  for (QWidget* w = static_cast<QWidget*>(target); w != nullptr; w = w->parentWidget()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    if (sub == nullptr) continue;
    if (sub->mdiArea() != area || sub->widget() == nullptr) return nullptr;
    for (QAbstractButton* button : sub->widget()->findChildren<QAbstractButton*>())
      if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
        return button;
    return nullptr;
  }
  return nullptr;
}

}  // namespace kevo::ui
