/*
 * Focus events drive most of this. Entry stores the present content, and leaving runs ControlExit,
 * which compares and hands the control to kr::ReportChange. The spin box has no leaving step and
 * reports from valueChanged instead. The remembered value must stay old until the report is made,
 * because ChangeOldValue returns it while ChangeNewValue reads the live widget.
 */
#include "grid/wrappers/kredit.h"

#include "core/framework/spelling/speller.h"
#include "grid/wrappers/changereport.h"

#include "core/casefile/useredit.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextCharFormat>

namespace kr {

// Opening a context menu in the middle of typing moves the focus with PopupFocusReason. Counted as
// leaving, that would report half-typed text, and the return would remember it as the old one.
bool CountsAsEnterOrLeave(const QFocusEvent* Event)
{
    return Event->reason() != Qt::PopupFocusReason && Event->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace kr

// TkrEdit --------------------------------------------------------------------------

TkrEdit::TkrEdit(QWidget* Parent) : QLineEdit(Parent) {}

void TkrEdit::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        FOldText = text();
    QLineEdit::focusInEvent(Event);
}

void TkrEdit::focusOutEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        ControlExit();
    QLineEdit::focusOutEvent(Event);
}

void TkrEdit::ControlExit()
{
    if (text() != FOldText) {
        // The text is read again after a refusal because the handler may have replaced it. This
        // return also skips OnExit.
        if (OnValidate && !OnValidate()) {
            FOldText = text();
            return;
        }
        // With no window found, the old text stays, so a later exit still sees the difference.
        if (kr::ReportChange(this, false).FormFound)
            FOldText = text();
    }
    if (OnExit)
        OnExit();
}

void TkrEdit::SetTextRemembered(const QString& Text)
{
    setText(Text);
    FOldText = Text;
}

TkrAdvEdit::TkrAdvEdit(QWidget* Parent) : TkrEdit(Parent) {}

// TkrAdvSpinEdit -------------------------------------------------------------------

TkrAdvSpinEdit::TkrAdvSpinEdit(QWidget* Parent) : QSpinBox(Parent)
{
    // The signal comes for setValue as well as for typing, so ValueChanged tells them apart by the
    // focus.
    connect(this, &QSpinBox::valueChanged, this, [this](int Value) { ValueChanged(Value); });
}

bool TkrAdvSpinEdit::Focused() const
{
    return hasFocus() || (lineEdit() && lineEdit()->hasFocus());
}

void TkrAdvSpinEdit::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        FOldValue = value();
    QSpinBox::focusInEvent(Event);
}

void TkrAdvSpinEdit::ValueChanged(int Value)
{
    // Entered at 9, one step up reports 9 to 10. FOldValue then becomes 10, so the next step
    // reports 10 to 11.
    if (Focused() && Value != FOldValue) {
        kr::ReportChange(this, true);
        FOldValue = Value;
    }
    if (OnChange)
        OnChange(Value);
}

// TkrAddictSpellRichEdit -----------------------------------------------------------

namespace {

// Underlines, block by block, the words the speller does not accept.
class TLiveSpellHighlighter final : public QSyntaxHighlighter
{
public:
    TLiveSpellHighlighter(QTextDocument* Document, const TkrAddictSpellRichEdit* Edit)
        : QSyntaxHighlighter(Document), FEdit(Edit)
    {
    }

protected:
    // Qt drops a block's earlier highlighting before this call, so returning without a speller
    // leaves no underlines.
    void highlightBlock(const QString& Text) override
    {
        const TSpeller* Speller = FEdit->Speller();
        if (!Speller)
            return;
        QTextCharFormat Misspelt;
        Misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        Misspelt.setUnderlineColor(Qt::red);
        for (const TSpeller::TWord& Word : TSpeller::SplitWords(Text))
            if (!Speller->Accept(Word.Text, reinterpret_cast<quintptr>(FEdit)))
                setFormat(Word.Start, static_cast<int>(Word.Text.size()), Misspelt);
    }

private:
    const TkrAddictSpellRichEdit* FEdit;
};

} // namespace

TkrAddictSpellRichEdit::TkrAddictSpellRichEdit(QWidget* Parent) : QTextEdit(Parent)
{
    // The text is plain: what is pasted keeps its words, not its formats.
    setAcceptRichText(false);
    FHighlighter = new TLiveSpellHighlighter(document(), this);
}

TkrAddictSpellRichEdit::~TkrAddictSpellRichEdit() = default;

// Null removes the underlines. Passing the same speller again does nothing, so that does not
// refresh them after its words change.
void TkrAddictSpellRichEdit::SetSpeller(TSpeller* Value)
{
    if (FSpeller == Value)
        return;
    FSpeller = Value;
    FHighlighter->rehighlight();
}

// Words come in text order and repeats are kept.
QStringList TkrAddictSpellRichEdit::MisspeltWords() const
{
    QStringList Result;
    if (!FSpeller)
        return Result;
    for (const TSpeller::TWord& Word : TSpeller::SplitWords(toPlainText()))
        if (!FSpeller->Accept(Word.Text, reinterpret_cast<quintptr>(this)))
            Result << Word.Text;
    return Result;
}

void TkrAddictSpellRichEdit::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        FOldText = toPlainText();
    QTextEdit::focusInEvent(Event);
}

void TkrAddictSpellRichEdit::focusOutEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        ControlExit();
    QTextEdit::focusOutEvent(Event);
}

void TkrAddictSpellRichEdit::ControlExit()
{
    const QString Text = toPlainText();
    if (Text == FOldText)
        return;
    if (kr::ReportChange(this, false).FormFound)
        FOldText = Text;
}

// The kinds of entry the controls make.
TUndoType TkrEdit::ChangeKind() const { return udAdvEdit; }
TUndoType TkrAdvSpinEdit::ChangeKind() const { return udValue; }
TUndoType TkrAddictSpellRichEdit::ChangeKind() const { return udAdvEdit; }
