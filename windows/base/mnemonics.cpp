/*
 * Gives the captions of a page their Alt keys and can report where keys clash or are missing.
 * GiveMnemonics first ties labels to the boxes beside or below them, because CaptionsOf passes
 * over a label without a buddy. GiveMnemonicsWithin then collects the captions, notes the keys
 * they already have, and fills the gaps through PlaceFor. The pages of nested stacks are handled
 * by recursion, with the keys of the enclosing page passed down by value. MnemonicFaults walks the
 * same captions in the same order without changing them.
 */
#include "windows/base/mnemonics.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

bool TakesInput(const QWidget* W)
{
    return qobject_cast<const QLineEdit*>(W) || qobject_cast<const QComboBox*>(W)
           || qobject_cast<const QAbstractSpinBox*>(W) || qobject_cast<const QPlainTextEdit*>(W)
           || qobject_cast<const QTextEdit*>(W) || qobject_cast<const QAbstractItemView*>(W);
}

// The box a widget in a layout stands for: itself, the box it hands its
// focus to, or the first box of a layout.
QWidget* BoxOf(QLayoutItem* Item)
{
    if (!Item)
        return nullptr;
    if (QWidget* W = Item->widget()) {
        // A compound control may pass its focus to an inner edit; the buddy has to be that inner
        // widget, and it is the one tested for taking input.
        QWidget* Target = W->focusProxy() ? W->focusProxy() : W;
        return TakesInput(Target) ? Target : nullptr;
    }
    // Spacers are passed over, and the first widget or layout found decides: if it holds no box
    // the answer is null, even when a later item is a box.
    if (QLayout* L = Item->layout())
        for (int i = 0; i < L->count(); ++i)
            if (L->itemAt(i)->widget() || L->itemAt(i)->layout())
                return BoxOf(L->itemAt(i));
    return nullptr;
}

// The box beside (or else below) Label in the layout that holds it.
QWidget* NeighbourIn(QLayout* Layout, const QLabel* Label)
{
    if (!Layout)
        return nullptr;
    for (int i = 0; i < Layout->count(); ++i) {
        QLayoutItem* Item = Layout->itemAt(i);
        // For a widget or spacer Item->layout() is null and the recursion ends at once, so only
        // nested layouts are really searched.
        if (Item->widget() != Label) {
            if (QWidget* Found = NeighbourIn(Item->layout(), Label))
                return Found;
            continue;
        }
        if (auto* Grid = qobject_cast<QGridLayout*>(Layout)) {
            int Row = 0, Col = 0, RowSpan = 1, ColSpan = 1;
            Grid->getItemPosition(i, &Row, &Col, &RowSpan, &ColSpan);
            // Beside it, past any labels between (a "£" before a money box).
            for (int C = Col + ColSpan; C < Grid->columnCount(); ++C) {
                QLayoutItem* Beside = Grid->itemAtPosition(Row, C);
                if (!Beside)
                    continue;
                if (QWidget* Box = BoxOf(Beside))
                    return Box;
                // With a label in column 0, a "£" label in column 1 and a box in column 2, the
                // loop passes column 1 and returns the box. A button in column 1 would end the
                // search instead, and the cell below the label is tried.
                if (!qobject_cast<QLabel*>(Beside->widget()))
                    break;
            }
            return BoxOf(Grid->itemAtPosition(Row + RowSpan, Col));
        }
        if (auto* Form = qobject_cast<QFormLayout*>(Layout)) {
            int Row = 0;
            QFormLayout::ItemRole Role = QFormLayout::LabelRole;
            Form->getItemPosition(i, &Row, &Role);
            return Role == QFormLayout::LabelRole ? BoxOf(Form->itemAt(Row, QFormLayout::FieldRole)) : nullptr;
        }
        for (int j = i + 1; j < Layout->count(); ++j) {
            QLayoutItem* Next = Layout->itemAt(j);
            if (Next->spacerItem())
                continue;
            return BoxOf(Next);
        }
        return nullptr;
    }
    return nullptr;
}

// One caption as it stood when collected. Text is a copy and does not follow SetText, and SetText
// holds a plain pointer, so a TCaption must not outlive its control.
struct TCaption
{
    QWidget* Control;
    QString Text;
    std::function<void(const QString&)> SetText;
    bool Label;
};

// The control lies on a page of a stack within Page (shown one at a time,
// so its keys are its own page's).
bool InNestedStack(const QWidget* Page, const QWidget* W)
{
    for (const QWidget* Up = W->parentWidget(); Up && Up != Page; Up = Up->parentWidget())
        if (qobject_cast<const QStackedWidget*>(Up))
            return true;
    return false;
}

// The stacks within Page not within another stack of it.
QList<QStackedWidget*> NestedStacks(const QWidget* Page)
{
    QList<QStackedWidget*> Stacks;
    for (QStackedWidget* Stack : Page->findChildren<QStackedWidget*>())
        if (!InNestedStack(Page, Stack))
            Stacks << Stack;
    return Stacks;
}

// The page's captions, labels of boxes first (they matter most when keys run
// short), then check boxes, radio buttons and other buttons; those on the
// pages of a stack within it are left to that page.
std::vector<TCaption> CaptionsOf(const QWidget* Page)
{
    std::vector<TCaption> Labels, Checks, Radios, Others;
    // findChildren goes down through the whole tree, so controls on nested stack pages turn up
    // here too and have to be filtered out.
    for (QLabel* Label : Page->findChildren<QLabel*>()) {
        const QString Text = Label->text();
        if (InNestedStack(Page, Label)
            || std::none_of(Text.begin(), Text.end(), [](QChar C) { return C.isLetterOrNumber(); }))
            continue;
        // QLabel treats an ampersand as a shortcut only when it has a buddy. Rich text is left out
        // because an ampersand put into it would land in markup.
        if (!Label->buddy() || Label->text().isEmpty() || Label->textFormat() == Qt::RichText
            || (Label->textFormat() == Qt::AutoText && Qt::mightBeRichText(Label->text())))
            continue;
        Labels.push_back({Label, Label->text(), [Label](const QString& T) { Label->setText(T); }, true});
    }
    for (QAbstractButton* Button : Page->findChildren<QAbstractButton*>()) {
        if (Button->text().isEmpty() || Button->inherits("TGridButton") || InNestedStack(Page, Button))
            continue;
        TCaption C{Button, Button->text(), [Button](const QString& T) { Button->setText(T); }, false};
        if (qobject_cast<QCheckBox*>(Button))
            Checks.push_back(C);
        else if (qobject_cast<QRadioButton*>(Button))
            Radios.push_back(C);
        else
            Others.push_back(C);
    }
    // The order of this list is the order in which keys are handed out, so the labels at its front
    // choose first.
    for (auto* Group : {&Checks, &Radios, &Others})
        Labels.insert(Labels.end(), Group->begin(), Group->end());
    return Labels;
}

// The key a caption already has, in lower case, or a null QChar. "&&" is a shown ampersand and is
// stepped over as a pair: "Fish && Chi&ps" gives 'p'. A single ampersand at the very end marks
// nothing.
QChar KeyOf(const QString& Text)
{
    for (int i = 0; i + 1 < Text.size(); ++i)
        if (Text[i] == u'&') {
            if (Text[i + 1] != u'&')
                return Text[i + 1].toLower();
            ++i;
        }
    return {};
}

// Where to put the ampersand in Text for a key not in Taken: -1 for none.
int PlaceFor(const QString& Text, const QSet<QChar>& Taken)
{
    // The characters shown, by their place in the text ("&&" shows one).
    std::vector<int> Shown;
    // "A&&B" gives the places 0, 1 and 3, so the second ampersand of a pair is never taken for a
    // character of its own.
    for (int i = 0; i < Text.size(); ++i) {
        Shown.push_back(i);
        if (Text[i] == u'&' && i + 1 < Text.size() && Text[i + 1] == u'&')
            ++i;
    }
    const auto Free = [&](int i) { return Text[i].isLetterOrNumber() && !Taken.contains(Text[i].toLower()); };
    for (size_t k = 0; k < Shown.size(); ++k) {
        const int i = Shown[k];
        // For "Save as" with 's' taken, the first pass returns 5, the start of "as". With 'a'
        // taken as well it finds nothing, and the second pass returns 2, the 'v'.
        const bool WordStart = k == 0 || !Text[Shown[k - 1]].isLetterOrNumber();
        if (WordStart && Free(i))
            return i;
    }
    for (int i : Shown)
        if (Free(i))
            return i;
    return -1;
}

} // namespace

namespace kr {

namespace {

// Taken is a copy for each call: a nested page avoids the keys of the page around it, while two
// pages of one stack may use the same key, as they are not shown together.
void GiveMnemonicsWithin(QWidget* Page, QSet<QChar> Taken)
{
    std::vector<TCaption> Captions = CaptionsOf(Page);
    // Existing keys are gathered in a pass of their own; otherwise an early caption could be given
    // a key that a later one already has.
    for (const TCaption& C : Captions)
        if (const QChar Key = KeyOf(C.Text); !Key.isNull())
            Taken.insert(Key);
    for (TCaption& C : Captions) {
        if (!KeyOf(C.Text).isNull())
            continue;
        const int At = PlaceFor(C.Text, Taken);
        if (At < 0)
            continue;
        Taken.insert(C.Text[At].toLower());
        C.SetText(QString(C.Text).insert(At, u'&'));
    }
    for (QStackedWidget* Stack : NestedStacks(Page))
        for (int i = 0; i < Stack->count(); ++i)
            GiveMnemonicsWithin(Stack->widget(i), Taken);
}

// Of two captions with the same key the later one is reported. A caption without a key is reported
// only when it is a label, so a button left without one adds nothing.
QString FaultsWithin(const QWidget* Page, QSet<QChar> Seen)
{
    QStringList Faults;
    for (const TCaption& C : CaptionsOf(Page)) {
        const QChar Key = KeyOf(C.Text);
        if (Key.isNull()) {
            if (C.Label)
                Faults << QStringLiteral("no key: ") + C.Text;
            continue;
        }
        if (Seen.contains(Key))
            Faults << QStringLiteral("shared key: ") + C.Text;
        Seen.insert(Key);
    }
    for (QStackedWidget* Stack : NestedStacks(Page))
        for (int i = 0; i < Stack->count(); ++i)
            if (const QString Inner = FaultsWithin(Stack->widget(i), Seen); !Inner.isEmpty())
                Faults << Inner;
    return Faults.join(QStringLiteral("; "));
}

} // namespace

void GiveMnemonics(QWidget* Page)
{
    if (!Page)
        return;
    const auto Worded = [](const QString& Text) {
        return std::any_of(Text.begin(), Text.end(), [](QChar C) { return C.isLetterOrNumber(); });
    };
    // This reaches labels on nested stack pages too, so their buddies are set before the recursion
    // gets there. A buddy set earlier is kept.
    for (QLabel* Label : Page->findChildren<QLabel*>())
        if (!Label->buddy() && Worded(Label->text()) && Label->parentWidget())
            if (QWidget* Box = NeighbourIn(Label->parentWidget()->layout(), Label))
                Label->setBuddy(Box);
    GiveMnemonicsWithin(Page, {});
}

QString MnemonicFaults(const QWidget* Page)
{
    return FaultsWithin(Page, {});
}

} // namespace kr
