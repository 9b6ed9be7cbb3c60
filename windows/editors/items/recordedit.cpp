/*
 * Puts the common value of several edited objects into Qt controls and reads it back, and runs the
 * button frame that shows and edits their enhancement. An edit window fills its boxes and lists
 * through the helpers when it opens, and later compares what they show with the value it kept. The
 * frame finds its edit window by walking up the parents, hands that window's object list to the
 * hub's enhancement editor and rebuilds its label from the same list.
 */
#include "windows/editors/items/recordedit.h"

#include "hub/commandhub.h"
#include "core/model/enhancement.h"
#include "core/model/global.h"
#include "windows/base/kreditwindow.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace kr {

void SetCheckShown(QCheckBox* Box, int State)
{
    // Tristate is set anew on each call, so a box that was grey before and now shows a plain state
    // does not cycle through grey.
    Box->setTristate(State == Qt::PartiallyChecked);
    Box->setCheckState(static_cast<Qt::CheckState>(State));
}

void MakeMixedCheckBox(QCheckBox* Box)
{
    // Qt moves a grey box to checked on a click; from then on it toggles.
    QObject::connect(Box, &QCheckBox::clicked, Box, [Box] {
        if (Box->checkState() == Qt::PartiallyChecked)
            Box->setCheckState(Qt::Checked);
        Box->setTristate(false);
    });
}

void FillShownList(QComboBox* Box, const QStringList& Items, const QString& Text)
{
    // Handlers of currentIndexChanged do not run while the list is filled; a window that depends
    // on them has to update itself after the call.
    const QSignalBlocker Blocker(Box);
    Box->clear();
    Box->addItems(Items);
    const int Index = Text.isEmpty() ? -1 : static_cast<int>(Items.indexOf(Text));
    // Adding items to an empty list makes Qt select the first one, so the index is set even when
    // it is -1.
    Box->setCurrentIndex(Index);
    if (Index < 0 && Box->isEditable())
        Box->setEditText(Text);
}

QString ShownListText(const QComboBox* Box)
{
    return Box->isEditable() ? Box->currentText() : (Box->currentIndex() < 0 ? QString() : Box->currentText());
}

QStringList PhaseNames()
{
    QStringList Phases;
    if (TCommandHub* Hub = InstalledHub()) {
        kr::PickList List;
        Hub->GetPhases(List, true, false);
        for (const kr::PickItem& Item : List)
            Phases << Item.Text;
    }
    return Phases;
}

void FitHeightToContents(QWidget* Window)
{
    // Hiding posts the layouts' recalculation; it is needed now, innermost
    // first, so that the window's minimum follows what still shows.
    QList<QLayout*> Layouts;
    // findChildren lists a parent before its children, so prepending puts the inner layouts in
    // front of the outer ones.
    for (QWidget* Child : Window->findChildren<QWidget*>())
        if (Child->layout())
            Layouts.prepend(Child->layout());
    if (Window->layout())
        Layouts.append(Window->layout());
    for (QLayout* Layout : Layouts) {
        Layout->invalidate();
        Layout->activate();
    }
    const QSize Hint = Window->sizeHint();
    Window->resize(std::max(Window->width(), Hint.width()), Hint.height());
}

} // namespace kr

// TEnhBtn ---------------------------------------------------------------------------

TEnhBtn::TEnhBtn(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("EnhBtn"));
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    FBtn = new QPushButton(QStringLiteral("Enh."), this);
    FBtn->setObjectName(QStringLiteral("eBtn"));
    FLabel = new QLabel(this);
    FLabel->setObjectName(QStringLiteral("eLabel"));
    FLabel->setTextFormat(Qt::PlainText);
    Layout->addWidget(FBtn);
    Layout->addWidget(FLabel, 1);
    connect(FBtn, &QPushButton::clicked, this, [this] {
        if (FOnClick)
            FOnClick();
        else
            eBtnClick();
    });
}

void TEnhBtn::SetText(const QString& Value)
{
    FText = Value;
    FBtn->setEnabled(true);
    // "12.5" is shown as "12.5%", while "Various" and an empty text stay as they are.
    bool IsNumber = false;
    FText.toDouble(&IsNumber);
    FLabel->setText(IsNumber ? FText + QStringLiteral("%") : FText);
}

QString TEnhBtn::CommonEnhancementText(const QList<TkrObj*>& Objects)
{
    const QList<TKRGlobal*> Items = kr::ItemsOf<TKRGlobal>(Objects);
    return kr::Common(Items,
                      [](TKRGlobal* Item) {
                          // No enhancement counts as empty text, so an item without one beside an
                          // item with 10 gives "Various".
                          const TEnhancementItem* Enh = Item->EnhancementR();
                          return Enh ? Enh->SingleEnhStr() : QString();
                      },
                      kr::VariousText);
}

TkrEditWindow* TEnhBtn::OwningEditWindow() const
{
    QWidget* Up = parentWidget();
    for (int Level = 0; Up && Level < 3; ++Level, Up = Up->parentWidget())
        if (auto* Window = qobject_cast<TkrEditWindow*>(Up))
            return Window;
    // Laid out inside panels, the frame may sit deeper than its window's
    // third level: the window itself still owns it.
    return qobject_cast<TkrEditWindow*>(window());
}

void TEnhBtn::eBtnClick()
{
    TkrEditWindow* Window = OwningEditWindow();
    TCommandHub* Hub = InstalledHub();
    // When the editor returns false the label keeps its old text.
    if (!Window || !Hub || !Hub->ShowEditEnhancement(Window->ObList()))
        return;
    SetText(CommonEnhancementText(Window->ObList()));
}
