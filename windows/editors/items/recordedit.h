// What every record edit window does with its list of objects: the value
// the objects share or the mixed marker where they differ (empty text, no
// item chosen, a grey check box, "Various" on a value label), and the grey
// check box that, once clicked, only toggles between checked and unchecked.
// On OK a control is written only when it no longer shows what it showed on
// opening, and then the same value goes to every object.
//
// The enhancement button frame of the edit windows lives here too.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "core/framework/datatypes.h"
#include "windows/base/krform.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TkrEditWindow;
class TkrObj;

namespace kr {

// The label of a value that differs between the objects.
inline const QString VariousText = QStringLiteral("Various");

// The objects of the list that are of class T, in order.
template <class T>
QList<T*> ItemsOf(const QList<TkrObj*>& Objects)
{
    QList<T*> Items;
    for (TkrObj* Object : Objects)
        if (auto* Item = dynamic_cast<T*>(Object))
            Items << Item;
    return Items;
}

// The value of Get common to every item; Mixed when two differ, and
// Mixed as well for an empty list.
template <class T, class V, class F>
V Common(const QList<T*>& Items, F Get, const V& Mixed)
{
    std::optional<V> Shown;
    for (T* Item : Items) {
        V Value = Get(Item);
        if (!Shown)
            Shown = std::move(Value);
        else if (!(*Shown == Value))
            return Mixed;
    }
    return Shown ? *Shown : Mixed;
}

// A flag's shown state: checked, unchecked, or grey when the items differ.
template <class T, class F>
int CommonCheck(const QList<T*>& Items, F Get)
{
    return Common(Items, [&Get](T* Item) { return Get(Item) ? 2 : 0; }, 1);
}

// The state as Qt keeps it (0 unchecked, 1 grey, 2 checked) in Box; a grey
// box takes the mixed-marker behaviour (MakeMixedCheckBox).
void SetCheckShown(QCheckBox* Box, int State);
// Once the user clicks a grey box it becomes checked and is never grey
// again. Call once per box.
void MakeMixedCheckBox(QCheckBox* Box);
// Fills a drop-down list with Items and shows Text: its index, or no item
// (and, when editable, Text itself) when it is not one of them.
void FillShownList(QComboBox* Box, const QStringList& Items, const QString& Text);
// The text a drop-down list shows now.
QString ShownListText(const QComboBox* Box);
// The phases of the bill's phase-code mode, with its contingent phases.
QStringList PhaseNames();
// A new edit window of class T over Objects, shown modally over the window
// in front; true when it closed with OK.
template <class T>
bool ExecEditWindow(const QList<TkrObj*>& Objects, TkrDataType DataType, const std::function<void(T&)>& Prepare = {});

// The window's height fits what it shows, so hidden panels give their room
// back; a stored width stays unless it is too narrow.
void FitHeightToContents(QWidget* Window);

template <class T>
bool ExecEditWindow(const QList<TkrObj*>& Objects, TkrDataType DataType, const std::function<void(T&)>& Prepare)
{
    T Form(QApplication::activeModalWidget());
    Form.SetListDataType(DataType);
    Form.SetObList(Objects);
    if (Prepare)
        Prepare(Form);
    return Form.exec() == mrOk;
}

} // namespace kr

// The enhancement button frame: "Enh." with a label of the enhancement the
// edited objects share. Its click opens the enhancement editor on the list
// of the edit window it sits in and shows the common enhancement afterwards;
// a window may put its own handler in place of that (OnClick).
class TEnhBtn : public QWidget
{
    Q_OBJECT

public:
    explicit TEnhBtn(QWidget* Parent = nullptr);

    QPushButton* eBtn() const { return FBtn; }
    QLabel* eLabel() const { return FLabel; }

    // The label shows Value, followed by "%" when it reads as a number.
    const QString& Text() const { return FText; }
    void SetText(const QString& Value);
    // The common single-value enhancement of the objects, or "Various".
    static QString CommonEnhancementText(const QList<TkrObj*>& Objects);

    // The edit window among the frame's three nearest ancestors; null when
    // none.
    TkrEditWindow* OwningEditWindow() const;
    void eBtnClick();
    // A window's own click handler in place of eBtnClick.
    void SetOnClick(std::function<void()> Handler) { FOnClick = std::move(Handler); }

private:
    std::function<void()> FOnClick;
    QPushButton* FBtn = nullptr;
    QLabel* FLabel = nullptr;
    QString FText;
};
