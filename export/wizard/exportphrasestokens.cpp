// The export phrases window's token editing, format area and display texts.
#include "export/wizard/exportphrasesform.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/currency.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/rtftext.h"
#include "core/framework/texthelpers.h"
#include "core/model/krdate.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "export/options/phrasedescriptions.h"
#include "export/options/propertyphrases.h"
#include "export/wizard/phrasedisplay.h"
#include "hub/commandhub.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <cmath>

namespace {

// Puts a tilde before each dollar, brace, bar or tilde, so that typed text is stored as literal
// characters and not as phrase syntax: "$5~" becomes "~$5~~". The two text boxes have already lost
// braces and bars in WithoutDelimiters, so from them only dollars and tildes still get escaped.
// ShowPrePostTexts passes the stored text through UnescapePhraseText before it goes back into the
// boxes.
QString EscapeTyped(const QString& Text)
{
    QString Result;
    for (const QChar C : Text) {
        if (QStringLiteral("${|}~").contains(C))
            Result += QLatin1Char('~');
        Result += C;
    }
    return Result;
}

// Gives the font size typed, or 0 when the text is blank, not a whole number, negative or above
// 255: " 12 " gives 12, "300" gives 0. A stored size of 0 is shown as an empty size box by
// PhraseBoxSelectExportToken, so 0 stands for no size of its own.
int TypedSize(const QString& Text)
{
    bool Ok = false;
    const int Value = Text.trimmed().toInt(&Ok);
    return Ok && Value >= 0 && Value <= 255 ? Value : 0;
}

Currency CurrencyFromText(const QString& Text)
{
    bool Ok = false;
    const double Value = Text.trimmed().toDouble(&Ok);
    return Ok ? Currency::FromRaw(std::llround(Value * 10000.0)) : Currency();
}

// The money formatter can leave the RTF control word for an en space in its result. The labels and
// the phrase display show plain text, so it is turned into an ordinary space here.
QString MoneyExample(const QString& AmountText, const QString& Pattern)
{
    QString Text = FormatMoneyPattern(CurrencyFromText(AmountText), Pattern, 0);
    Text.replace(QStringLiteral("\\enspace "), QStringLiteral(" "));
    return Text;
}

// The order must match the items of StyleBox: ReadSequenceFormat selects the item at the index
// found here, and BuildSequenceFormat writes the word at the selected index. Case counts, since
// "i" and "I" are different entries. Entry 0 is the only one that takes padding letters.
const QStringList SeqWords = {QStringLiteral("o"),  QStringLiteral("i"),  QStringLiteral("I"),
                              QStringLiteral("a"),  QStringLiteral("A"),  QStringLiteral("Aa"),
                              QStringLiteral("aA"), QStringLiteral("w"),  QStringLiteral("W")};

// Replaces the captions of a box and keeps the choice by position, not by text, because the
// captions change with the example value while a position keeps its meaning. No choice, or one
// above MaxIndex, becomes item 0. Signals are blocked so that the refill does not pass for a
// choice by the user.
void RefillKeepingIndexBox(QComboBox* Box, const QStringList& Items, int MaxIndex)
{
    const QSignalBlocker Block(Box);
    int Index = Box->currentIndex();
    if (Index < 0 || Index > MaxIndex)
        Index = 0;
    Box->clear();
    Box->addItems(Items);
    Box->setCurrentIndex(Index);
}

// A simple text as it prints: its escaped braces and backslashes plain.
QString UnescapeRtfForDisplay(const QString& Text)
{
    QString Result;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar C = Text.at(I);
        // Only a backslash directly before a brace or another backslash is dropped. The escaped
        // character is consumed with it, so the second of two backslashes cannot start a new
        // escape. Other control words and a backslash at the very end stay as they are.
        if (C == u'\\' && I + 1 < Text.size() && QStringLiteral("{}\\").contains(Text.at(I + 1))) {
            Result += Text.at(++I);
            continue;
        }
        Result += C;
    }
    return Result;
}

// The letters of a money or decimal pattern as the page's choices read them.
struct TMoneyLetters
{
    // Set only by a pound sign that stands before the first x.
    bool Symbol = false;
    bool Zero = false;
    bool Thousands = false;
    // The number of s letters before the first x; later ones are not counted.
    int Padding = 0;
    // Counts of x and o over the whole pattern. The readers only ask whether there are at least
    // two, so three or more are treated as two.
    int Xs = 0;
    int Os = 0;
    int Separator = 0; // item of the separator box; "." when none was found
};

// Reads a pattern in one pass, without regard to case. A separator is looked for only after the
// first x and before the first o, and the first one found wins. For example "£TZssxx oo" gives the
// symbol, thousands and zero flags, Padding 2, Xs 2, Os 2 and Separator 1. SepBox is only
// searched, never changed.
TMoneyLetters ReadMoneyLetters(const QString& Pattern, const QComboBox* SepBox)
{
    TMoneyLetters R;
    const QString L = Pattern.toLower();
    bool SepFound = false;
    for (qsizetype I = 0; I < L.size(); ++I) {
        const QChar C = L.at(I);
        if (C == QChar(0xA3) && R.Xs == 0)
            R.Symbol = true;
        else if (C == QLatin1Char('z'))
            R.Zero = true;
        else if (C == QLatin1Char('t'))
            R.Thousands = true;
        else if (C == QLatin1Char('s') && R.Xs == 0)
            ++R.Padding;
        else if (C == QLatin1Char('x'))
            ++R.Xs;
        else if (C == QLatin1Char('o'))
            ++R.Os;
        else if (R.Xs > 0 && R.Os == 0 && !SepFound) {
            if (C == QLatin1Char(' ')) {
                SepFound = true;
                // One space is item 1 of the separator box and two spaces are item 2, the same
                // numbering that SepOf uses to write them back. The second space is skipped so
                // that it is not examined again.
                R.Separator = I + 1 < L.size() && L.at(I + 1) == QLatin1Char(' ') ? 2 : 1;
                if (R.Separator == 2)
                    ++I;
            } else if (const int K = SepBox->findText(QString(C)); K >= 0) {
                SepFound = true;
                R.Separator = K;
            }
        }
    }
    return R;
}

// One row of the sample tables in FieldSampleText: the field name, matched there in any case, and
// the text shown for it, read as UTF-8.
struct TSample
{
    const char* Field;
    const char* Text;
};

// Sample people, firms and contact details are made up.
constexpr const char* SampleParties = "Joan Example -v- Richard Specimen";
constexpr const char* SamplePerson = "Joan Example";
constexpr const char* SampleFirm = "Sample & Co Solicitors";

} // namespace

// ---------------------------------------------------------------------------
// Token editing

int TExportPhrasesForm::CurrentKind() const { return ObjBox->currentIndex(); }

// False when no phrase is selected. For a format-only phrase the kind, the field and the texts
// around the token are locked, and only the data format can be changed.
bool TExportPhrasesForm::PhraseFormatOnly() const
{
    const TExportPhrase* P = SelectedPhrase();
    return P && P->FormatOnly();
}

// Makes Token the current one and brings all the token controls into line with it; a null Token
// means none is selected. FCurrentToken has to be set first, because ShowTokenKind and everything
// it calls read it and not the parameter.
void TExportPhrasesForm::PhraseBoxSelectExportToken(TExportToken* Token, int idx)
{
    FCurrentToken = Token;
    // A count and not a flag, because the methods called from here raise and lower it too. While
    // it is above zero, changes made by filling the boxes do not mark the phrase as edited.
    ++FFilling;
    ShowTokenKind();
    if (Token) {
        cbBold->setChecked(Token->Bold());
        cbItalic->setChecked(Token->Italic());
        cbUnderline->setChecked(Token->Underline());
        // Size 0 is shown as an empty box, which TypedSize reads back as 0.
        edFontSize->setText(Token->FontSize() ? QString::number(Token->FontSize()) : QString());
    }
    --FFilling;
    // A token can move left unless it is the first and right unless it is the last: of three
    // tokens, index 0 can only go right and index 2 only left. The caption beside the buttons is
    // hidden when neither move is possible, as in a phrase of one token.
    LButton->setEnabled(Token && idx > 0);
    RButton->setEnabled(Token && idx < FPhraseBox->TokenCount() - 1);
    LRLabel->setVisible(LButton->isEnabled() || RButton->isEnabled());
    DeleteButton->setEnabled(Token != nullptr);
    // A token held in another token's prior text is laid out before its host, and one held in the
    // post text after it. The label therefore names the next or the previous token as the host.
    const bool Nested = Token && (Token->SubTokenType() == subttPreText || Token->SubTokenType() == subttPostText);
    lbNested->setVisible(Nested);
    if (Nested)
        lbNested->setText(Token->SubTokenType() == subttPreText ? QStringLiteral("Nested within next token")
                                                                 : QStringLiteral("Nested within previous token"));
}

void TExportPhrasesForm::ShowTokenKind()
{
    ++FFilling;
    if (FCurrentToken) {
        // The kind can be changed only in advanced editing, for a phrase that is not format-only,
        // and while bNotTemplateEditDisable is true. The same conditions govern adding a token
        // below.
        ObjBox->setEnabled(bAdvancedEdit && !PhraseFormatOnly() && bNotTemplateEditDisable);
        int Kind = -1;
        for (int I = 0; I < KindWords().size(); ++I)
            if (KindWords().at(I).compare(FCurrentToken->Obj(), Qt::CaseInsensitive) == 0) {
                Kind = I;
                break;
            }
        ObjBox->setCurrentIndex(Kind);
    } else {
        ObjBox->setCurrentIndex(-1);
        ObjBox->setEnabled(false);
    }
    --FFilling;
    ObjBoxChange();
    const bool CanAdd = bAdvancedEdit && HasSelectedPhrase() && !PhraseFormatOnly() && bNotTemplateEditDisable;
    AddButton->setEnabled(CanAdd);
    DeleteButton->setEnabled(CanAdd);
}

// Starts the refresh that runs down from the token's kind: FillFieldBox fills the field box and
// calls FieldBoxChange, which shows the format page and example and commits the phrase; then the
// texts around the token are shown. It runs both for a choice by the user and when ShowTokenKind
// shows another token, so only a change made outside filling sets FEdited.
void TExportPhrasesForm::ObjBoxChange()
{
    const int Kind = CurrentKind();
    const QString Word = Kind >= 0 ? KindWords().at(Kind) : QString();
    if (FCurrentToken && Word != FCurrentToken->Obj()) {
        FCurrentToken->SetObj(Word);
        // A field name belongs to the kind it was chosen for, so a new kind starts with none.
        FCurrentToken->SetField(QString());
        if (!FFilling)
            FEdited = true;
    }
    FillFieldBox();
    ShowPrePostTexts();
}

// Fills the field box to suit the token's kind: a list of names for kinds 3 and 10, the friendly
// name of a referenced phrase for kind 8, and an empty disabled box otherwise. It always ends in
// FieldBoxChange, so the description, format and example follow even when the box has nothing to
// offer.
void TExportPhrasesForm::FillFieldBox()
{
    // Hidden at the start for every kind; only the branch for kind 8 can bring it back.
    btPastePhrase->hide();
    ++FFilling;
    const TExportPhrase* Phrase = SelectedPhrase();
    const int Kind = CurrentKind();
    FieldBox->clear();
    FieldBox->setEditText(QString());
    if (!FCurrentToken || !Phrase || Phrase->FormatOnly()) {
        FieldBox->setEnabled(false);
    } else if (Kind == 3 || Kind == 10) {
        FieldBox->setEnabled(bAdvancedEdit && bNotTemplateEditDisable);
        QStringList Items;
        // Kind 3 takes the names registered for this phrase's ID, so the list differs from phrase
        // to phrase. Kind 10 has three fixed conditions.
        if (Kind == 3)
            TCommandHub::GetExportPhraseFields(Phrase->ID(), Items);
        else
            Items = {QStringLiteral("IsCLS"), QStringLiteral("IsCLSandIP"), QStringLiteral("IsIP")};
        Items.sort(Qt::CaseInsensitive);
        FieldBox->addItems(Items);
        const int Match = FieldBox->findText(FCurrentToken->Field(), Qt::MatchFixedString);
        FieldBox->setCurrentIndex(Match);
        // Needed after the index is set. A field that is not in the list gives index -1 and would
        // leave the box blank, and a match in another case would show the list's spelling. With
        // the token's own text in the box, FieldBoxChange finds no difference and does not rewrite
        // the token.
        FieldBox->setEditText(FCurrentToken->Field());
    } else if (Kind == 8) {
        // The field of this kind refers to another phrase, either by its number or by a name. The
        // lines below turn either form into an ID, so that the box can show the friendly name; the
        // token itself keeps what it holds.
        const QString Field = FCurrentToken->Field();
        bool IsNumber = false;
        int ID = Field.toInt(&IsNumber);
        if (!IsNumber) {
            // toInt gives 0 on failure, which would pass the test for a valid ID below, so a name
            // starts from -1.
            ID = -1;
            const int Section = SelectedSection();
            // Names are looked up among freshly made default phrases of the section, not the ones
            // being edited. Section 33 has its own phrase class; the others go through
            // MakeSectionOptions, which may give nothing.
            if (Section == 33) {
                TPropertyPhrases Defaults;
                Defaults.DefaultValues();
                if (const TExportPhrase* P = Defaults.PhraseByName(Field))
                    ID = P->ID();
            } else if (const auto Defaults = MakeSectionOptions(Section)) {
                if (const TExportPhrase* P = Defaults->PhraseByName(Field))
                    ID = P->ID();
            }
            // A name unknown to the section may still be a friendly name, which is the form
            // btPastePhraseClick stores.
            if (ID < 0)
                ID = TExportPhraseDescriptions::GetIDFromPhraseFriendlyName(Field);
        }
        // When nothing was found the box stays empty, as it was cleared above.
        if (ID >= 0)
            FieldBox->setEditText(TExportPhraseDescriptions::GetPhraseFriendlyName(ID));
        FieldBox->setEnabled(bAdvancedEdit && bNotTemplateEditDisable);
        // Pasting is offered only once a phrase has been copied, which needs both a valid ID and a
        // title.
        btPastePhrase->setVisible(bAdvancedEdit && FCopiedPhraseID >= 0 && !FCopiedPhraseTitle.isEmpty());
    } else {
        FieldBox->setEnabled(false);
    }
    --FFilling;
    FieldBoxChange();
}

// Takes the field from the box into the token, then refreshes what depends on it: the description,
// the format page, the example and the phrase display.
void TExportPhrasesForm::FieldBoxChange()
{
    const TExportPhrase* Phrase = SelectedPhrase();
    // A disabled box is no source for the field: for most kinds it is empty and would wipe the
    // token's own value. Kind 8 is left out because its box shows a friendly name while the token
    // may hold a number; btPastePhraseClick sets that field directly.
    if (FCurrentToken && CurrentKind() != 8 && FieldBox->isEnabled() && FCurrentToken->Field() != FieldBox->currentText()) {
        FCurrentToken->SetField(FieldBox->currentText());
        if (!FFilling)
            FEdited = true;
    }
    if (!FCurrentToken || !Phrase)
        lblFieldDescription->setText(QStringLiteral(" "));
    else if (Phrase->FormatOnly())
        lblFieldDescription->setText(QStringLiteral("Only the Data Format can be adjusted for this phrase."));
    else
        lblFieldDescription->setText(
            DoubleAmpersands(TExportPhraseDescriptions::GetPhraseFieldDescription(Phrase->ID(), FCurrentToken->Field())));
    // Comes before the commit because reading a format can change the token: an empty time,
    // currency, decimal or sequence format gets a default, and some are rewritten in a fixed
    // letter order.
    ShowTokenFormat();
    CommitPhrase();
    FPhraseBox->update();
}

// Points the current token at the phrase copied earlier. The friendly name is stored, not the ID,
// and FillFieldBox finds the ID again from that name when the token is next shown.
void TExportPhrasesForm::btPastePhraseClick()
{
    if (!FCurrentToken)
        return;
    const QString Name = TExportPhraseDescriptions::GetPhraseFriendlyName(FCopiedPhraseID);
    FCurrentToken->SetField(Name);
    ++FFilling;
    FieldBox->setEditText(Name);
    --FFilling;
    btPastePhrase->hide();
    EditCommit();
}

// Kind 0 has a single text of its own. It is held as the token's prior text although the label
// calls it "Post Text", and the second box is then disabled and left without a caption.
void TExportPhrasesForm::ShowPrePostTexts()
{
    const int Kind = CurrentKind();
    PreTextLabel->setText(Kind == 0 ? QStringLiteral("Post Text") : QStringLiteral("Conditional Prior Text"));
    PostTextLabel->setText(Kind == 0 ? QString() : QStringLiteral("Conditional Post Text"));
    const bool Editable = FCurrentToken && !PhraseFormatOnly() && bNotTemplateEditDisable;
    PreTextBox->setEnabled(Editable);
    PostTextBox->setEnabled(Editable && Kind != 0);
    // Shows the texts without the tildes that EscapeTyped adds; otherwise they would appear in the
    // box and be escaped once more at the next edit.
    PreTextBox->setText(FCurrentToken ? UnescapePhraseText(FCurrentToken->PreText()) : QString());
    PostTextBox->setText(FCurrentToken ? UnescapePhraseText(FCurrentToken->PostText()) : QString());
}

namespace {

// Braces and bars cannot be typed into a token's texts.
QString WithoutDelimiters(QLineEdit* Box)
{
    QString Text = Box->text();
    if (Text.contains(QLatin1Char('{')) || Text.contains(QLatin1Char('}')) || Text.contains(QLatin1Char('|'))) {
        // The cursor has to be read before setText, which moves it to the end. It is then put back
        // less the number of characters removed in front of it: in "ab|c" with the cursor at 3,
        // the text becomes "abc" and the cursor goes to 2.
        const int Cursor = Box->cursorPosition();
        const int Removed = int(Text.left(Cursor).count(QLatin1Char('{')) + Text.left(Cursor).count(QLatin1Char('}'))
                                + Text.left(Cursor).count(QLatin1Char('|')));
        Text.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('|'));
        Box->setText(Text);
        Box->setCursorPosition(Cursor - Removed);
    }
    return Text;
}

} // namespace

// The box is stripped of delimiters even when no token is selected. What remains is escaped before
// it is stored, since a bare dollar or tilde would not be kept as plain text.
void TExportPhrasesForm::PreTextBoxChange()
{
    const QString Text = WithoutDelimiters(PreTextBox);
    if (!FCurrentToken)
        return;
    FCurrentToken->SetPreText(EscapeTyped(Text));
    EditCommit();
}

// Works as PreTextBoxChange does, on the text that follows the token.
void TExportPhrasesForm::PostTextBoxChange()
{
    const QString Text = WithoutDelimiters(PostTextBox);
    if (!FCurrentToken)
        return;
    FCurrentToken->SetPostText(EscapeTyped(Text));
    EditCommit();
}

// Writes all four style settings together, whichever one was changed, so the controls must already
// show the token's own style; PhraseBoxSelectExportToken sees to that. Mind the argument order:
// bold, underline, italic, size.
void TExportPhrasesForm::cbStyleClick()
{
    if (!FCurrentToken)
        return;
    FCurrentToken->SetTokenStyle(cbBold->isChecked(), cbUnderline->isChecked(), cbItalic->isChecked(),
                                 TypedSize(edFontSize->text()));
    EditCommit();
}

// Gives the style shown in the token controls to the whole phrase through the phrase display, so
// no current token is needed.
void TExportPhrasesForm::ApplyAllButtonClick()
{
    FPhraseBox->SetPhraseStyle(cbBold->isChecked(), cbUnderline->isChecked(), cbItalic->isChecked(),
                               TypedSize(edFontSize->text()));
    EditCommit();
}

// ---------------------------------------------------------------------------
// Format area

void TExportPhrasesForm::ShowTokenFormat()
{
    // While this flag is set nothing is read and the example label keeps its old text, so the code
    // that sets it has to call this method again afterwards.
    if (FDeferFormatRead)
        return;
    const TExportPhrase* Phrase = SelectedPhrase();
    const int Kind = CurrentKind();
    // The readers below set many boxes. FormatChange returns at once while this count is above
    // zero, so a half-filled page cannot be written back into the token.
    ++FFilling;
    if (FCurrentToken && Phrase) {
        // These kinds print a simple text of the phrase and have no data format. Kind 2 shows the
        // second text, the others the first; AdvSimpleTextBoxChange makes the same choice when it
        // writes.
        if (Kind == 0 || Kind == 1 || Kind == 2) {
            FormattingControl->setCurrentWidget(SimpleTextPage);
            AdvSimpleTextBox->setPlainText(Kind == 2 ? Phrase->InternalSimpleText2() : Phrase->InternalSimpleText());
        } else if (Kind == 3 || Kind == 13) {
            // Only kinds 3 and 13 carry a data format, and the token's format type picks the page.
            // Each reader shows its own page and sets the controls from the token's pattern.
            switch (FCurrentToken->FormatType()) {
            case fftDate: ReadDateFormat(); break;
            case fftTime: ReadTimeFormat(); break;
            case fftCurrency: ReadCurrencyFormat(); break;
            case fftSequential: ReadSequenceFormat(); break;
            case fftDecimal: ReadDecimalFormat(); break;
            case fftNone: FormattingControl->setCurrentWidget(NoFormatPage); break;
            }
        } else {
            FormattingControl->setCurrentWidget(NoFormatPage);
        }
    } else {
        // Without a token the first simple text is shown. It can still be edited, because
        // AdvSimpleTextBoxChange needs only a selected phrase.
        FormattingControl->setCurrentWidget(SimpleTextPage);
        AdvSimpleTextBox->setPlainText(Phrase ? Phrase->InternalSimpleText() : QString());
    }
    --FFilling;
    ShowFormattingExample();
}

// The text belongs to the phrase and not to one token. It is therefore written straight into the
// phrase, copied to the Simple page, and the display texts of all tokens are made again, since
// more than one of them may show it.
void TExportPhrasesForm::AdvSimpleTextBoxChange()
{
    TExportPhrase* Phrase = SelectedPhrase();
    if (!Phrase)
        return;
    const QString Text = kr::EscapeUnpairedRtf(AdvSimpleTextBox->toPlainText());
    if (CurrentKind() == 2)
        Phrase->SetSimpleText2(Text);
    else
        Phrase->SetSimpleText(Text);
    ShowSimpleTexts();
    FPhraseBox->UpdateAllDisplayText();
}

namespace {

// QStackedWidget can only show a widget that is one of its own pages. When the page is not in the
// stack, the stack stays on its present page and the caller still goes on to fill the controls.
void ShowPage(QStackedWidget* Area, QWidget* Page)
{
    if (Area->indexOf(Page) >= 0)
        Area->setCurrentWidget(Page);
}

} // namespace

// Sets the time page from the token's pattern, with an empty one first becoming "H:MM". That
// pattern counts one h and two m with a colon between, so HourBox goes to item 0, MinBox to item 1
// and the separator to the item starting with a colon.
void TExportPhrasesForm::ReadTimeFormat()
{
    ShowPage(FormattingControl, TimeFormatPage);
    if (FCurrentToken->Format().isEmpty())
        FCurrentToken->SetFormat(QStringLiteral("H:MM"));
    FCurrentToken->RemoveTimeFormatText();
    const QString Pattern = FCurrentToken->Format();
    // Must be settled before MinBox is filled, since it decides whether the items are made with f
    // or with m.
    DecHoursBox->setChecked(Pattern.contains(QLatin1Char('f'), Qt::CaseInsensitive));
    FillTimeItems(HourBox, QLatin1Char('h'));
    FillTimeItems(MinBox, DecHoursBox->isChecked() ? QLatin1Char('f') : QLatin1Char('m'));
    int Hours = 0, Mins = 0;
    QChar Sep;
    for (const QChar C : Pattern.toLower()) {
        if (C == QLatin1Char('h'))
            ++Hours;
        else if (C == QLatin1Char('m') || C == QLatin1Char('f'))
            ++Mins;
        else if (Sep.isNull())
            Sep = C;
    }
    // An item's position is its letter count less one. A count outside 1 to 4 falls back to the
    // first item.
    HourBox->setCurrentIndex(Hours >= 1 && Hours <= 4 ? Hours - 1 : 0);
    MinBox->setCurrentIndex(Mins >= 1 && Mins <= 4 ? Mins - 1 : 0);
    // Items 1 and 4 stand for a space and an underscore and are recognised by position, as
    // BuildTimeFormat also does. Other separators are found by the first character of an item's
    // text, and an unknown one falls back to item 0.
    int SepIndex = 0;
    if (Sep == QLatin1Char(' '))
        SepIndex = 1;
    else if (Sep == QLatin1Char('_'))
        SepIndex = 4;
    else if (!Sep.isNull())
        for (int I = 0; I < TimeSepBox->count(); ++I)
            if (TimeSepBox->itemText(I).startsWith(Sep)) {
                SepIndex = I;
                break;
            }
    TimeSepBox->setCurrentIndex(SepIndex);
}

// Sets the currency page from the token's pattern, with an empty one first becoming "xx.oo", which
// gives two digits for pounds and for pence and no symbol.
void TExportPhrasesForm::ReadCurrencyFormat()
{
    ShowPage(FormattingControl, CurrencyFormatPage);
    if (FCurrentToken->Format().isEmpty())
        FCurrentToken->SetFormat(QStringLiteral("xx.oo"));
    FCurrentToken->RemoveCurrencyFormatText();
    const TMoneyLetters R = ReadMoneyLetters(FCurrentToken->Format(), CurrencySepBox);
    // Item 0 is with the pound sign and item 1 without it; BuildCurrencyFormat tests for item 0.
    SymbolBox->setCurrentIndex(R.Symbol ? 0 : 1);
    PoundBox->setCurrentIndex(R.Xs >= 2 ? 1 : 0);
    PenceBox->setCurrentIndex(R.Os >= 2 ? 1 : 0);
    ShowZeroBox->setChecked(R.Zero);
    ThousandSeparatorBox->setChecked(R.Thousands);
    CurrencySepBox->setCurrentIndex(R.Separator);
    CurrencyPadBox->setValue(R.Padding);
    // Writes the pattern back as the controls would build it, so the token agrees with what the
    // page shows: "zTx.o" becomes "TZx.o". Letters the page has no control for are dropped, and so
    // is padding without a pound sign. This has to come after all the boxes are set.
    FCurrentToken->SetFormat(BuildCurrencyFormat());
}

// Follows ReadCurrencyFormat, but a decimal pattern has no symbol or padding and an empty one
// becomes "x.o".
void TExportPhrasesForm::ReadDecimalFormat()
{
    ShowPage(FormattingControl, DecimalFormatPage);
    if (FCurrentToken->Format().isEmpty())
        FCurrentToken->SetFormat(QStringLiteral("x.o"));
    FCurrentToken->RemoveDecimalFormatText();
    const TMoneyLetters R = ReadMoneyLetters(FCurrentToken->Format(), DecimalSepBox);
    UnitBox->setCurrentIndex(R.Xs >= 2 ? 1 : 0);
    FractionBox->setCurrentIndex(R.Os >= 2 ? 1 : 0);
    DecShowZeroBox->setChecked(R.Zero);
    DecThousandBox->setChecked(R.Thousands);
    DecimalSepBox->setCurrentIndex(R.Separator);
    // As with currency, the token takes the rebuilt pattern, so a symbol or padding letters in the
    // old one are lost here.
    FCurrentToken->SetFormat(BuildDecimalFormat());
}

// Takes the s and z letters out of the pattern and treats the rest as the style word: "ssoz" gives
// two padding digits, the zero flag and the word "o". A word not in SeqWords leaves StyleBox
// without a choice.
void TExportPhrasesForm::ReadSequenceFormat()
{
    ShowPage(FormattingControl, SequentialFormatPage);
    if (FCurrentToken->Format().isEmpty())
        FCurrentToken->SetFormat(QStringLiteral("o"));
    FCurrentToken->RemoveSequentialFormatText();
    int Digits = 0;
    bool Zero = false;
    QString Word;
    for (const QChar C : FCurrentToken->Format()) {
        if (C == QLatin1Char('s') || C == QLatin1Char('S'))
            ++Digits;
        else if (C == QLatin1Char('z') || C == QLatin1Char('Z'))
            Zero = true;
        else
            Word += C;
    }
    int Style = SeqWords.indexOf(Word);
    // SeqWords is searched with case respected, because capitals tell the other styles apart. A
    // capital O has no entry of its own and counts as "o".
    if (Word == QLatin1String("O"))
        Style = 0;
    StyleBox->setCurrentIndex(Style);
    SequentialPadBox->setValue(Digits);
    cbShowSeqZero->setChecked(Zero);
    // BuildSequenceFormat writes padding for style 0 only, so the control is hidden for the rest.
    // ApplyFormatToToken repeats the rule when the style is changed.
    SequentialPadBox->setVisible(Style == 0);
    lbMinDig->setVisible(Style == 0);
}

// Counts the day, month and year letters: "dd/mm/yyyy" gives 2, 2 and 4, so all three boxes go to
// item 1. Unlike the other readers it supplies no default, so an empty pattern shows "none" for
// all three parts, and it leaves the token's format as it was.
void TExportPhrasesForm::ReadDateFormat()
{
    ShowPage(FormattingControl, DateFormatPage);
    int D = 0, M = 0, Y = 0;
    QChar Sep;
    for (const QChar C : FCurrentToken->Format().toLower()) {
        if (C == QLatin1Char('d'))
            ++D;
        else if (C == QLatin1Char('m'))
            ++M;
        else if (C == QLatin1Char('y'))
            ++Y;
        else if (Sep.isNull() && D + M + Y > 0)
            Sep = C;
    }
    // A part that is absent selects the "none" item, which is at 3, 4 and 2 in the three boxes.
    // Too many letters fall back to the plain day or the short month name, and any year length
    // other than two letters counts as the full year.
    DayBox->setCurrentIndex(D == 0 ? 3 : (D <= 3 ? D - 1 : 0));
    MonthBox->setCurrentIndex(M == 0 ? 4 : (M <= 4 ? M - 1 : 2));
    YearBox->setCurrentIndex(Y == 0 ? 2 : (Y == 2 ? 0 : 1));
    int SepIndex = 0;
    if (Sep == QLatin1Char(' '))
        SepIndex = 1;
    else if (Sep == QLatin1Char(':'))
        SepIndex = 2;
    else if (Sep == QLatin1Char('.'))
        SepIndex = 3;
    DateSepBox->setCurrentIndex(SepIndex);
}

// Writes one letter more than the item's position: HourBox at 0, a colon and MinBox at 1 give
// "h:mm". With decimal hours chosen the second part is written with f, which is how ReadTimeFormat
// knows the box was checked.
QString TExportPhrasesForm::BuildTimeFormat() const
{
    QString R;
    if (HourBox->currentIndex() >= 0)
        R += QString(HourBox->currentIndex() + 1, QLatin1Char('h'));
    // The space and the underscore are written by position and not from the item's text; every
    // other item is written in full. No choice adds no separator.
    switch (TimeSepBox->currentIndex()) {
    case 1: R += QLatin1Char(' '); break;
    case 4: R += QLatin1Char('_'); break;
    case -1: break;
    default: R += TimeSepBox->currentText(); break;
    }
    if (MinBox->currentIndex() >= 0)
        R += QString(MinBox->currentIndex() + 1, DecHoursBox->isChecked() ? QLatin1Char('f') : QLatin1Char('m'));
    return R;
}

namespace {

// Gives the separator for the currency and decimal pages: one or two spaces for items 1 and 2,
// nothing without a choice, and otherwise just the first character of the item's text. The
// positions must stay in step with those set by ReadMoneyLetters.
QString SepOf(const QComboBox* Box)
{
    switch (Box->currentIndex()) {
    case -1: return QString();
    case 1: return QStringLiteral(" ");
    case 2: return QStringLiteral("  ");
    default: return Box->currentText().left(1);
    }
}

} // namespace

// Builds the pattern in a fixed order: symbol, T, Z, padding, pounds, separator, pence. With the
// symbol, thousands, a padding of 2 and two digits each side of a dot it gives "£Tssxx.oo".
// ReadMoneyLetters relies on this order, as it looks for the symbol and the padding only before
// the first x.
QString TExportPhrasesForm::BuildCurrencyFormat() const
{
    const bool Pound = SymbolBox->currentIndex() == 0;
    QString R;
    if (Pound)
        R += QChar(0xA3);
    if (ThousandSeparatorBox->isChecked())
        R += QLatin1Char('T');
    if (ShowZeroBox->isChecked())
        R += QLatin1Char('Z');
    // Padding is written only along with the pound sign, so the value of the box has no effect
    // without it.
    if (Pound)
        R += QString(CurrencyPadBox->value(), QLatin1Char('s'));
    R += QLatin1Char('x');
    if (PoundBox->currentIndex() == 1)
        R += QLatin1Char('x');
    R += SepOf(CurrencySepBox);
    R += PenceBox->currentIndex() == 1 ? QStringLiteral("oo") : QStringLiteral("o");
    return R;
}

// At least one x and one o are always written, even when a box has no choice. Thousands, one unit
// digit, a dot and two fraction digits give "Tx.oo".
QString TExportPhrasesForm::BuildDecimalFormat() const
{
    QString R;
    if (DecThousandBox->isChecked())
        R += QLatin1Char('T');
    if (DecShowZeroBox->isChecked())
        R += QLatin1Char('Z');
    R += QLatin1Char('x');
    if (UnitBox->currentIndex() == 1)
        R += QLatin1Char('x');
    R += SepOf(DecimalSepBox);
    R += FractionBox->currentIndex() == 1 ? QStringLiteral("oo") : QStringLiteral("o");
    return R;
}

// Style 0 with a padding of 2 and the zero box checked gives "ssoz"; other styles ignore the
// padding. With no style chosen the result is "z" or empty.
QString TExportPhrasesForm::BuildSequenceFormat() const
{
    QString R;
    const int Style = StyleBox->currentIndex();
    if (Style == 0)
        R = QString(SequentialPadBox->value(), QLatin1Char('s')) + QLatin1Char('o');
    else if (Style > 0)
        R = SeqWords.at(Style);
    if (cbShowSeqZero->isChecked())
        R += QLatin1Char('z');
    return R;
}

// The reverse of ReadDateFormat, with the same item positions. A box without a choice counts as
// "d", "mmm" or "yyyy", which is different from its "none" item, for which the part is left out.
QString TExportPhrasesForm::BuildDateFormat() const
{
    QChar Sep = QLatin1Char('/');
    switch (DateSepBox->currentIndex()) {
    case 1: Sep = QLatin1Char(' '); break;
    case 2: Sep = QLatin1Char(':'); break;
    case 3: Sep = QLatin1Char('.'); break;
    default: break;
    }
    QString R;
    const int D = DayBox->currentIndex();
    if (D < 0)
        R += QLatin1String("d");
    else if (D <= 2)
        R += QString(D + 1, QLatin1Char('d'));
    const int M = MonthBox->currentIndex();
    // A separator is written only when something stands before it and the next part is wanted, so
    // leaving out a part gives no stray or double separator: a day, no month and a full year give
    // "d/yyyy".
    if (!R.isEmpty() && M != 4)
        R += Sep;
    if (M < 0)
        R += QLatin1String("mmm");
    else if (M <= 3)
        R += QString(M + 1, QLatin1Char('m'));
    const int Y = YearBox->currentIndex();
    if (!R.isEmpty() && Y != 2)
        R += Sep;
    if (Y < 0)
        R += QLatin1String("yyyy");
    else if (Y == 0)
        R += QLatin1String("yy");
    else if (Y == 1)
        R += QLatin1String("yyyy");
    return R;
}

QString TExportPhrasesForm::BuildFormat(TFieldFormatType Type) const
{
    switch (Type) {
    case fftDate: return BuildDateFormat();
    case fftTime: return BuildTimeFormat();
    case fftCurrency: return BuildCurrencyFormat();
    case fftSequential: return BuildSequenceFormat();
    case fftDecimal: return BuildDecimalFormat();
    default: return QString();
    }
}

// Builds the pattern from the controls of the token's own type. A token without a format type is
// left alone, since BuildFormat would give it an empty pattern.
void TExportPhrasesForm::ApplyFormatToToken(TExportToken& Token)
{
    if (Token.FormatType() == fftNone)
        return;
    Token.SetFormat(BuildFormat(Token.FormatType()));
    if (Token.FormatType() == fftSequential) {
        SequentialPadBox->setVisible(StyleBox->currentIndex() == 0);
        lbMinDig->setVisible(StyleBox->currentIndex() == 0);
    }
}

// Handles every change on a format page. FromExample means that only the sample value changed: the
// patterns stay, the tokens of that type get new display texts, and the phrase is not marked as
// edited. Otherwise the new pattern is written to the tokens. Changes made while the window fills
// its boxes are ignored.
void TExportPhrasesForm::FormatChange(bool FromExample)
{
    if (!FCurrentToken || FFilling)
        return;
    const TFieldFormatType Type = FCurrentToken->FormatType();
    if (FromExample) {
        for (TExportToken* T = FPhraseBox->GetNextTokenWithFmtType(nullptr, Type); T;
             T = FPhraseBox->GetNextTokenWithFmtType(T, Type))
            T->UpdateDisplayText();
    } else {
        // On the Simple page no single token is picked out, so every token of this type gets the
        // format. On the Advanced page only the current one does.
        if (SimpleAdvancedPageControl->currentWidget() == TabText) {
            for (TExportToken* T = FPhraseBox->GetNextTokenWithFmtType(nullptr, Type); T;
                 T = FPhraseBox->GetNextTokenWithFmtType(T, Type))
                ApplyFormatToToken(*T);
        } else {
            ApplyFormatToToken(*FCurrentToken);
        }
        FEdited = true;
    }
    ShowFormattingExample();
    CommitPhrase();
    FPhraseBox->update();
}

// Each caption is the example time printed with one to four of the letter, so the item's position
// plus one is the letter count that BuildTimeFormat writes. The captions change with the example
// value, but the choice is kept.
void TExportPhrasesForm::FillTimeItems(QComboBox* Box, QChar Letter)
{
    const int Minutes = std::max(0, TimeExampleValueBox->value());
    QStringList Items;
    for (int N = 1; N <= 4; ++N)
        Items << FormatMinutesPattern(Minutes, QString(N, Letter));
    // With an example of 12 hours the one-letter and two-letter items would look alike, so the
    // second says what sets it apart. A leading zero already shows the difference.
    if (Letter != QLatin1Char('f') && !Items.at(1).startsWith(QLatin1Char('0')))
        Items[1] += QStringLiteral(" (min 2 digits)");
    // A blank third or fourth hour item could not be told from an empty choice, so it gets a
    // caption of its own.
    if (Box == HourBox) {
        if (Items.at(2).isEmpty())
            Items[2] = QStringLiteral("h");
        if (Items.at(3).isEmpty())
            Items[3] = QStringLiteral(" hours");
    }
    RefillKeepingIndexBox(Box, Items, 3);
}

// Remakes the captions of the three boxes from the example date. The order of the items is fixed,
// because ReadDateFormat and BuildDateFormat know each choice only by its position.
void TExportPhrasesForm::FillDateItems()
{
    const QDate Date = DateExampleValueBox->date();
    // A fixed locale keeps the month names English on any system.
    const QLocale Uk(QLocale::English, QLocale::UnitedKingdom);
    // For 9 this gives "09". For 12 it gives "12 (2 digits)", which would otherwise repeat the
    // item before it.
    const auto Two = [](int N) {
        return N >= 10 ? QString::number(N) + QStringLiteral(" (2 digits)") : QStringLiteral("0") + QString::number(N);
    };
    const int Day = Date.day();
    // The exceptions are listed day by day, so 11, 12 and 13 correctly keep "th".
    QString Suffix = QStringLiteral("th");
    if (Day == 1 || Day == 21 || Day == 31)
        Suffix = QStringLiteral("st");
    else if (Day == 2 || Day == 22)
        Suffix = QStringLiteral("nd");
    else if (Day == 3 || Day == 23)
        Suffix = QStringLiteral("rd");
    RefillKeepingIndexBox(DayBox, {QString::number(Day), Two(Day), QString::number(Day) + Suffix, QStringLiteral("none")}, 3);
    RefillKeepingIndexBox(MonthBox,
                          {QString::number(Date.month()), Two(Date.month()), Uk.monthName(Date.month(), QLocale::ShortFormat),
                           Uk.monthName(Date.month(), QLocale::LongFormat), QStringLiteral("none")},
                          4);
    // The short year is padded to two digits, so 2005 appears as "05".
    RefillKeepingIndexBox(YearBox,
                          {QString::number(Date.year() % 100).rightJustified(2, QLatin1Char('0')),
                           QString::number(Date.year()), QStringLiteral("none")},
                          3);
}

QString TExportPhrasesForm::ExampleAmountText(const QString& Pattern) const
{
    return MoneyExample(CurExampleValueBox->text(), Pattern);
}

// Gives the whole label, including the words in front of the example.
QString TExportPhrasesForm::FormattingExample() const { return FmtExampleLabel->text(); }

// Formats the sample value of the current token's type with the token's own pattern. With no
// token, or a type without a format, the label keeps only its leading words.
void TExportPhrasesForm::ShowFormattingExample()
{
    QString Example;
    if (FCurrentToken) {
        const QString Pattern = FCurrentToken->Format();
        switch (FCurrentToken->FormatType()) {
        case fftDate: {
            TkrDate D;
            const QDate Q = DateExampleValueBox->date();
            D.SetDate(kr::EncodeDate(Q.year(), Q.month(), Q.day()));
            Example = FormatDatePattern(D, Pattern);
            break;
        }
        case fftTime: Example = FormatMinutesPattern(TimeExampleValueBox->value(), Pattern); break;
        case fftCurrency: Example = ExampleAmountText(Pattern); break;
        case fftSequential: Example = FormatIntegerPattern(SeqExampleValueBox->value(), Pattern); break;
        case fftDecimal: Example = FormatNumberPattern(CurrencyFromText(DecExampleValueBox->text()), Pattern); break;
        case fftNone: break;
        }
    }
    FmtExampleLabel->setText(QStringLiteral("Formatting Example: ") + Example);
}

// ---------------------------------------------------------------------------
// Display texts

bool TExportPhrasesForm::PhraseBoxGetTokenExampleText(const QString& Obj, const QString& Field,
                                                      const QString& Format, QString& Example) const
{
    // Gives the example text for a token, or false when its kind has none, in which case
    // PhraseBoxGetTokenDisplayText shows a tag or the phrase's text. A data token's type is found
    // from its field name, because only names and patterns are passed in here.
    if (Obj == QLatin1String("DATA")) {
        switch (FieldFormatType(Field)) {
        case fftDate: {
            TkrDate D;
            const QDate Q = DateExampleValueBox->date();
            D.SetDate(kr::EncodeDate(Q.year(), Q.month(), Q.day()));
            Example = FormatDatePattern(D, Format);
            break;
        }
        case fftTime: Example = FormatMinutesPattern(TimeExampleValueBox->value(), Format); break;
        case fftCurrency: Example = ExampleAmountText(Format); break;
        case fftSequential: Example = FormatIntegerPattern(SeqExampleValueBox->value(), Format); break;
        case fftDecimal: Example = FormatNumberPattern(CurrencyFromText(DecExampleValueBox->text()), Format); break;
        // A field without a format has no sample box, so a ready-made text is shown.
        case fftNone: Example = FieldSampleText(Field); break;
        }
        return true;
    }
    if (Obj == QLatin1String("FORMATONLY")) {
        // This kind has no field to tell its type, so the pattern decides: an h or m in any case
        // means a time, as in "h:mm", and anything else, such as "xx.oo", is shown as money.
        if (Format.contains(QLatin1Char('H'), Qt::CaseInsensitive) || Format.contains(QLatin1Char('M'), Qt::CaseInsensitive))
            Example = FormatMinutesPattern(TimeExampleValueBox->value(), Format);
        else
            Example = ExampleAmountText(Format);
        return true;
    }
    if (Obj == QLatin1String("NEXTNO") || Obj == QLatin1String("CURRENTNO") || Obj == QLatin1String("NEXTSCHNO")
        || Obj == QLatin1String("CURRENTSCHNO")) {
        // The real number depends on the finished document, so all four numbering kinds show the
        // same one.
        Example = QStringLiteral("12 ");
        return true;
    }
    if (Obj == QLatin1String("TAB")) {
        Example = QStringLiteral("   ");
        return true;
    }
    if (Obj == QLatin1String("PAR")) {
        Example = QStringLiteral("\n");
        return true;
    }
    return false;
}

void TExportPhrasesForm::PhraseBoxGetTokenDisplayText(const QString& Obj, const QString& Field,
                                                      const QString& Format, const QString& PreText,
                                                      const QString& PostText, QString& DisplayText)
{
    const TExportPhrase* Phrase = SelectedPhrase();
    if (!Phrase) {
        DisplayText.clear();
        return;
    }
    // A bar in the text means that it holds a whole token. That token has its own place in the
    // display, so only a marker is shown here in place of its code.
    const QString Pre = PreText.contains(QLatin1Char('|')) ? QStringLiteral("<NestedToken>") : PreText;
    const QString Post = PostText.contains(QLatin1Char('|')) ? QStringLiteral("<NestedToken>") : PostText;
    QString Text;
    const bool Examples = ViewModeGroup->checkedId() == 0;
    // Examples are tried only in view mode 0. Kinds without an example, such as the two simple
    // texts, drop through to the code below in either mode.
    if (!(Examples && PhraseBoxGetTokenExampleText(Obj, Field, Format, Text))) {
        if (Obj == QLatin1String("SIMPLETEXT"))
            Text = UnescapeRtfForDisplay(Phrase->SimpleText());
        else if (Obj == QLatin1String("SIMPLETEXT2"))
            Text = UnescapeRtfForDisplay(Phrase->SimpleText2());
        else if (Obj.isEmpty())
            Text = UnescapePhraseText(Pre);
        else if (Obj == QLatin1String("IF"))
            Text = QStringLiteral("<IF(") + Field + QStringLiteral(") ") + Pre + Post + QLatin1Char('>');
        else if (Obj == QLatin1String("DATA"))
            Text = QLatin1Char('<') + Field + QLatin1Char('>');
        else if (Obj == QLatin1String("PAR"))
            Text = QStringLiteral("<PAR>\n");
        else if (Obj == QLatin1String("PHRASE"))
            Text = QStringLiteral("<Phrase:") + Field + QLatin1Char('>');
        else
            Text = QLatin1Char('<') + Obj + QStringLiteral("> ");
    }
    // A token without a kind and an IF token have already put their texts into the result, so
    // adding them here would show them twice. For the rest, a prior text "No. " and the field
    // CaseNo give "No. <CaseNo>" in the tag view.
    if (!Obj.isEmpty() && Obj != QLatin1String("IF"))
        Text = UnescapePhraseText(Pre) + Text + UnescapePhraseText(Post);
    DisplayText = Text;
}

// Looks up a sample for a field according to the selected section, since the same field name may
// need different words in different documents. A field with no sample shows its own name, or
// "description" for the Description field. With no section selected the result is empty.
QString TExportPhrasesForm::FieldSampleText(const QString& Field) const
{
    const int Section = SelectedSection();
    if (Section < 0)
        return QString();
    const TExportPhrase* Phrase = SelectedPhrase();
    const int ID = Phrase ? Phrase->ID() : -1;
    const auto Is = [&Field](const char* Name) { return Field.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0; };
    // Takes the wording from the property phrases of the options in use, so the sample follows
    // what the user has set there. A missing phrase gives an empty text.
    const auto Property = [this](const char* Name) {
        const TPropertyPhrases* Props = OptionsInUse().PropertyPhrases();
        const TExportPhrase* P = Props ? Props->PhraseByName(QString::fromLatin1(Name)) : nullptr;
        return P ? P->SimpleText() : QString();
    };
    // Reports a match even when the wording is empty; the test at the end then falls back to the
    // field name.
    const auto PropertyEntry = [&](std::initializer_list<const char*> Names, QString& Out) {
        for (const char* Name : Names)
            if (Is(Name)) {
                Out = Property(Name);
                return true;
            }
        return false;
    };
    const auto Table = [&](std::initializer_list<TSample> Samples, QString& Out) {
        for (const TSample& S : Samples)
            if (Is(S.Field)) {
                Out = QString::fromUtf8(S.Text);
                return true;
            }
        return false;
    };
    // Serves the Description field only, whose sample depends on which phrase is selected. For an
    // ID that is not listed it gives false, so the tables after it are tried.
    const auto ById = [&](std::initializer_list<std::pair<int, const char*>> Texts, QString& Out) {
        if (!Is("Description"))
            return false;
        for (const auto& [Id, Text] : Texts)
            if (Id == ID) {
                Out = QString::fromUtf8(Text);
                return true;
            }
        return false;
    };
    const char* Partner = "Partner";
    QString Out;
    bool Found = false;
    switch (Section) {
    case 0:
        Found = Table({{"CourtName", "In The Birmingham County Court"}, {"PartiesShort", SampleParties},
                       {"CaseNo", "1234 of 2013"}, {"ReceivingPartiesSingular", "Claimant"}, {"Phase", "Disclosure"},
                       {"BudgetAssumptions", "List of documents to not exceed 500 items"},
                       {"OtherExclusion", "Costs of preliminary issue"}},
                      Out);
        break;
    case 1:
        // The sources are tried from left to right and the first match ends the search.
        // Phrase-specific descriptions therefore have to stand before any general entry.
        Found = ById({{8011, "Trial Preparation"}, {8012, "Trial Preparation"},
                      {8018, "Considering documents to include in bundle."}, {8028, "Documents"},
                      {8041, "Preparation of trial bundles"}, {8048, "Preparation of trial bundles"},
                      {8042, "Review/Analyse"}, {8049, "Review/Analyse"}},
                     Out)
                || Table({{"CategoryName", Partner}, {"RateClassNonDefaultShort", "Preparation"}}, Out)
                || PropertyEntry({"Estimated", "PrintOut"}, Out);
        break;
    case 2: case 3: case 4: case 18:
        Found = Table({{"Description", SamplePerson}, {"PartyStatus", "Claimant"},
                       {"CourtName", "In The Birmingham County Court"}, {"CourtTitle", "In the Central London County Court"},
                       {"CaseNo", "1234 of 2013"}, {"MatterOf", "THE INHERITANCE ACT"}, {"PayingParties", "the Defendant"},
                       {"ReceivingParties", "the Claimant"}, {"AssessmentBasis", "standard basis"},
                       {"DraftsmanFirm", "Example Costs Drafting Ltd"}, {"DraftsmanDescription", "Law Costs Draftsmen"},
                       {"SolicitorName", SampleFirm}, {"SolicitorAddress", "1 Sample Street, Exampletown, EX1 2MP"},
                       {"SolicitorDX", "DX 00000 Exampletown"}, {"SolicitorTel", "01234 000000"},
                       {"SolicitorFax", "01234 000001"}, {"SolicitorEmail", "office@sample-solicitors.example"},
                       {"SolicitorWeb", "www.sample-solicitors.example"}, {"SolicitorRef", "AB/CD/RTA1234"},
                       {"SolicitorVatNo", "123 4567 89"}, {"DraftsmanRef", "123/456"},
                       {"CertificateText", "certificate text"}},
                      Out);
        break;
    case 6:
        // This field shows the explanation of the Estimated property phrase and not its simple
        // text, so it cannot go through PropertyEntry.
        if (Is("PropertyDescription")) {
            const TPropertyPhrases* Props = OptionsInUse().PropertyPhrases();
            Out = Props && Props->Estimated() ? Props->Estimated()->Explanation() : QString();
            Found = true;
            break;
        }
        Found = ById({{2365, " Drafting statement"},
                      {2390, "Paid fee to Dr Example for copy medical notes"},
                      {2403, "Work of Previous solicitors"}},
                     Out)
                || Table({{"Header", "The header of the document. The content is determined by the controls in the Bill Settings Window."},
                          {"Footer", "The footer of the document. The content is determined by the controls in the Bill Settings Window."},
                          {"Narrative", "Instructions to represent the Claimant in proceedings for damages for personal injuries sustained in a road traffic accident..."},
                          {"EnhancementDescription", "Discretion is sought to claim enhancement on timed and non routine items to reflect the importance of the matter to the client and the exceptional difficulty in dealing with the Defendant..."},
                          {"PartNarrative", "Attendance was made on the client to take instructions and medical records obtained from the GP..."},
                          {"PartEnhJustification", "Discretion is sought to claim enhancement on timed and non routine items in this part to reflect the urgency of the matter due to the impending statute limitation. "},
                          {"DocsTagExplanation", "Items marked with roman numerals refer to items contained within the correspondence and not claimed elsewhere."},
                          {"AdditionalDescription", "Privately funded"}, {"InvoiceNo", "AB123456"}, {"Invoice", "invoice"},
                          {"Paid", "paid"}, {"SpecialCLSIPPartHeading", "Inter partes costs"}, {"ScheduleHeading", "Documents"},
                          {"CategoryNameNonDefault", Partner}, {"CategoryItemNameNonDefault", Partner},
                          {"CategorySummaryNameNonDefault", Partner}, {"DefaultCategoryName", Partner},
                          {"RateClassNonDefaultShort", "Advocacy"}},
                         Out)
                || PropertyEntry({"Estimated", "PrintOut", "Receipt"}, Out);
        break;
    case 7:
        Found = Table({{"CategoryRatesNameNonDefault", Partner}, {"CategoryRatesName", Partner}}, Out);
        break;
    case 8:
        Found = Table({{"DescriptionWithProcCategory", "Engaged"},
                       {"ProcDescription", "Attending hearing when application dismissed"},
                       {"BriefDescription", "Attending hearing"}, {"CategoryItemNameIfDifferent", Partner},
                       {"CategorySummaryNameNonDefault", Partner}, {"RateClassNonDefaultShort", "Preparation"},
                       {"FASBundleDescription", "Bundle 1 (350-700 pages)"}},
                      Out)
                || PropertyEntry({"Estimated", "PrintOut"}, Out);
        break;
    case 9:
        Found = ById({{2359, "Attending client to take instructions"}, {2360, "Advising on telephone"},
                      {2361, "Travel to client at home"}, {2413, "Drafting long letter of advice to client"},
                      {2414, "Long email to client with advice"}, {2416, "Perusing long letter received"},
                      {2417, "Considering file and statements prior to advising client"}},
                     Out)
                || Table({{"PartyAdditionalDescription", "Orthopaedic surgeon and Physiotherapist"},
                          {"PartyName", "Medical Experts"}, {"PartyMiscHeading", "Other Attendances"},
                          {"CategoryNameNonDefault", Partner}, {"CategoryItemNameNonDefault", Partner},
                          {"CategorySummaryNameNonDefault", Partner}, {"RateClassNonDefaultShort", "Travelling & Waiting"}},
                         Out)
                || PropertyEntry({"Estimated", "PrintOut"}, Out);
        break;
    case 10:
        Found = Table({{"Description", "Drafting Statement"}, {"CategoryItemNameNonDefault", Partner},
                       {"CategorySummaryNameNonDefault", Partner}, {"RateClassNonDefaultShort", "Advocacy"}},
                      Out)
                || PropertyEntry({"Estimated", "PrintOut"}, Out);
        break;
    case 11:
        Found = Table({{"Description", "Collecting Order from Court"}, {"CategoryItemNameNonDefault", "Clerk"},
                       {"CategorySummaryNameNonDefault", "Clerk"}, {"RateClassNonDefaultShort", "Preparation"}},
                      Out)
                || PropertyEntry({"Estimated", "PrintOut"}, Out);
        break;
    case 12:
        Found = Table({{"SFLimit", "\u00A310,000 but limited pro rata to 50% of \u00A315,000"}, {"Description", SamplePerson}}, Out);
        break;
    case 13:
        Found = Table({{"Description", "Checking and signing bill"}, {"CategoryItemNameNonDefault", Partner},
                       {"CategorySummaryNameNonDefault", Partner}, {"RateClassNonDefaultShort", "Advocacy)"}},
                      Out)
                || PropertyEntry({"Estimated", "PrintOut"}, Out);
        break;
    case 14:
        Found = Table({{"CategoryItemName", "Panel Member"}, {"FeeEarnerInitials", "ABC"}, {"RateCLassifMixed", "Advocacy"},
                       {"PartyName", "Client"}, {"PeriodicEnhFullDescription", "work done for urgent injunction"},
                       {"EnhPhrase", "at advocacy rate"}},
                      Out);
        break;
    case 17:
        Found = Table({{"CategorySummaryNameNonDefault", Partner}, {"RateClassNonDefaultShort", "advocacy"}}, Out);
        break;
    case 19: Found = Table({{"Phase Name", "Witness Statements"}}, Out); break;
    case 20:
        Found = ById({{1107, "Discussing medical report"}, {1108, "Taking instructions from client"},
                      {1109, "Drafting Statement"}, {1110, "Engaged"}, {1111, "Travel to client at home"},
                      {1116, "Paid fee to GP for medical notes"}, {1118, "Perusing long letter received"},
                      {1119, "Considering file and statements prior to advising client"},
                      {1120, "Drafting long letter of advice to client"}, {1121, "Long email to client with advice"}},
                     Out)
                || Table({{"ProcDescription", "Directions hearing"}, {"PartyName", "Client"}, {"Invoice", "invoice"}}, Out)
                || PropertyEntry({"Estimated", "Receipt", "PrintOut"}, Out);
        break;
    case 21:
        Found = Table({{"CourtName", "Central London County Court"}, {"PartyName", "Client"}, {"Invoice", "invoice"},
                       {"AdditionalDescription", "Costs of Sample & Co Solicitors"}},
                      Out)
                || PropertyEntry({"Estimated", "Receipt", "PrintOut"}, Out);
        break;
    case 22:
        Found = Table({{"Header", "The header of the document. The content is determined by the controls in the Breakdown Settings Window."},
                       {"Footer", "The footer of the document. The content is determined by the controls in the Breakdown Settings Window."},
                       {"Description", "Costs prior to CFA"}, {"Assessmentbasis", "standard basis"},
                       {"PayingParties", "the Defendant"}, {"CategoryName", Partner}, {"RateClassIfMulti", "Advocacy"},
                       {"AdditionalDescription", "Privately funded"}, {"InvoiceNo", "AB123456"}, {"Invoice", "invoice"},
                       {"Paid", "paid"}, {"ReceivingParties", "the Claimant"}, {"ReceivingPartiesSingular", "the Claimant"},
                       {"ReceivingPartiesMultiple", "the Claimants"}, {"SolicitorName", SampleFirm},
                       {"SolicitorAddress", "1 Sample Street, Exampletown, EX1 2MP"}, {"SolicitorDX", "DX 00000 Exampletown"},
                       {"SolicitorTel", "01234 000000"}, {"SolicitorFax", "01234 000001"},
                       {"SolicitorEmail", "office@sample-solicitors.example"}, {"SolicitorWeb", "www.sample-solicitors.example"},
                       {"SolicitorRef", "123/456"}, {"Narrative", "narrative"}, {"PayingPartiesSingular", "Defendant"},
                       {"PayingPartiesMultiple", "Defendants"}},
                      Out)
                || PropertyEntry({"Estimated", "PrintOut", "Receipt"}, Out);
        break;
    case 23: Found = Table({{"CategoryRatesName", Partner}}, Out); break;
    case 25: Found = Table({{"PartyName", "Client"}}, Out); break;
    case 26: Found = Table({{"SFLimit", "\u00A310,000 but limited pro rata to 50% of \u00A315,000"}}, Out); break;
    case 31:
        Found = Table({{"PayingPartiesSingular", "Defendant"}, {"PayingPartiesMultiple", "Defendants"},
                       {"ReceivingPartiesSingular", "Claimant"}, {"ReceivingPartiesMultiple", "Claimants"}},
                      Out);
        break;
    case 32:
        if (Is("FilenameID")) {
            const TFile* File = Current->MyFile();
            // Uses the name of the open file without its folder and last extension: "bill.v2.dat"
            // gives "bill.v2". Without a file the field name is shown.
            Out = File ? QFileInfo(File->Filename()).completeBaseName() : QString();
            Found = !Out.isEmpty();
        }
        break;
    default: break;
    }
    // A match with an empty text is treated as no match, so the token never disappears from the
    // display for want of a sample.
    if (Found && !Out.isEmpty())
        return Out;
    return Is("Description") ? QStringLiteral("description") : Field;
}
