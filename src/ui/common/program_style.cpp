#include "ui/common/program_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "ui/common/twips.h"

namespace kevo::ui {

namespace {

// A dark blue that stands out against white, the light gray of the
// buttons and the gray of the data-entry windows alike.
const QColor kFocusColor(32, 93, 132);
const QColor kFocusTint(190, 220, 245);
// The frames' width: 2 pixels at 96 DPI, as thick on any screen.
int FrameWidth() { return std::max(2, Px(30)); }

// A frame of the given colour just inside r.
void Frame(QPainter* p, const QRect& r, const QColor& color) {
  const int w = FrameWidth();
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(QPen(color, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p->setBrush(Qt::NoBrush);
  // The pen straddles the path: keep all of it inside r.
  const qreal half = w / 2.0;
  p->drawRect(QRectF(r).adjusted(half, half, -half, -half));
  p->restore();
}

void FocusFrame(QPainter* p, const QRect& r) { Frame(p, r, kFocusColor); }

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      // Drawn whenever the control has the focus, not only after a Tab.
      FocusFrame(painter, option->rect);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    const QRect base = QProxyStyle::subElementRect(element, option, widget);
    SubElement indicator;
    if (element == SE_CheckBoxFocusRect)
      indicator = SE_CheckBoxIndicator;
    else if (element == SE_RadioButtonFocusRect)
      indicator = SE_RadioButtonIndicator;
    else
      return base;
    // The frame goes round the box and its caption, clear of both.
    const QRect box = QProxyStyle::subElementRect(indicator, option, widget);
    const int w = FrameWidth();
    return base.united(box).adjusted(-w - 1, -w, w + 1, w).intersected(option->rect);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button != nullptr && (element == CE_CheckBox || element == CE_RadioButton)) {
      QStyleOptionButton plain(*button);
      plain.state &= ~State_HasFocus;
      // A box whose caption is a label of its own is all there is to mark:
      // it is also tinted.
      if (button->state & State_HasFocus) plain.palette.setColor(QPalette::Base, kFocusTint);
      QProxyStyle::drawControl(element, &plain, painter, widget);
      if (button->state & State_HasFocus) {
        const bool radio = element == CE_RadioButton;
        FocusFrame(painter, subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, widget));
      }
      return;
    }
    if (element != CE_PushButton || button == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // Fusion marks the focused and the default button with the same blue
    // outline. Here the default button gets a black outline around it and
    // the focused one a frame inside it, so the two can be told apart.
    QStyleOptionButton plain(*button);
    plain.state &= ~State_HasFocus;
    plain.features &= ~QStyleOptionButton::DefaultButton;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    if ((button->features & QStyleOptionButton::DefaultButton) && (button->state & State_Enabled))
      Frame(painter, button->rect, Qt::black);
    const int inset = 2 * FrameWidth();
    if (button->state & State_HasFocus) FocusFrame(painter, button->rect.adjusted(inset, inset, -inset, -inset));
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_HasFocus)) return;
    // Fusion shows no focus on a scroll bar: fill its thumb and frame it.
    const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
    const int w = FrameWidth();
    if (thumb.isValid()) painter->fillRect(thumb.adjusted(w, w, -w, -w), kFocusColor);
    FocusFrame(painter, option->rect);
  }
};

}  // namespace

QStyle* MakeProgramStyle() { return new ProgramStyle; }

void InstallProgramStyle() {
  QStyle* style = MakeProgramStyle();
  QApplication::setStyle(style);
  // The same light palette everywhere: the windows are drawn for it, and a
  // dark desktop theme would swallow the focus frames.
  QApplication::setPalette(style->standardPalette());
}

}  // namespace kevo::ui
