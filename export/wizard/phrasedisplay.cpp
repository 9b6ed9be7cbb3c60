/*
 * Shows an export phrase as word-wrapped tokens, one of which may be current, and turns the edited
 * tokens back into phrase text. SetPhraseTokens parses the text into FTokens, giving tokens nested
 * in another token's text entries of their own; Phrase folds them back through WriteTokens.
 * FTokens and FCurrentToken are the state that editing, painting and mouse handling share. The
 * word rectangles are derived from them and laid out again for each paint and each hit test, so an
 * edit needs only update(). Callbacks supply the display texts, may refuse a selection change, and
 * are told of the token selected.
 */
#include "export/wizard/phrasedisplay.h"

#include "core/framework/tokenizer.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

namespace {

constexpr int BorderWidth = 1;
constexpr int ScrollStep = 10;

// The nested part of a text: from its first unescaped bar to its last.
bool SplitNested(const QString& Text, QString& Before, QString& Body, QString& After)
{
    // Both stay -1 until a bar is found, so a text with no bar or a single one is not split.
    qsizetype First = -1;
    qsizetype Last = -1;
    bool Escape = false;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar C = Text.at(I);
        if (Escape) {
            Escape = false;
            continue;
        }
        // A tilde makes the next character plain, so "~|" does not count as a bar.
        if (C == QLatin1Char('~')) {
            Escape = true;
            continue;
        }
        // Bars between the first and the last stay in Body: "a|b|c|d" gives Before "a", Body "b|c"
        // and After "d".
        if (C == QLatin1Char('|')) {
            if (First < 0)
                First = I;
            else
                Last = I;
        }
    }
    if (First < 0 || Last < 0)
        return false;
    Before = Text.left(First);
    Body = Text.mid(First + 1, Last - First - 1);
    After = Text.mid(Last + 1);
    return true;
}

} // namespace

// Returns one to three entries in phrase order, exactly one of them null. T is changed only where
// a nested part is found.
std::vector<std::unique_ptr<TExportToken>> TExportPhraseDisplay::SplitNestedTokens(TExportToken& T, int32_t Style)
{
    // The token itself is the null entry between its nested tokens.
    std::vector<std::unique_ptr<TExportToken>> Parts;
    QString Before, Body, After;
    if (SplitNested(T.PreText(), Before, Body, After)) {
        // Text before the nested token goes to that token and text after it stays with T, which
        // keeps the reading order: a pre-text of "a|b|c" leaves "c" on T and puts "a" in front of
        // the nested token's own pre-text.
        T.SetPreText(After);
        auto Sub = std::make_unique<TExportToken>(Body, Style);
        Sub->SetPreText(Before + Sub->PreText());
        Attach(*Sub);
        Sub->SetSubTokenType(subttPreText);
        Parts.push_back(std::move(Sub));
    }
    Parts.push_back(nullptr);
    if (SplitNested(T.PostText(), Before, Body, After)) {
        // The mirror image of the pre-text: T keeps what comes before the nested token, and what
        // follows goes to the end of the nested token's post-text.
        T.SetPostText(Before);
        auto Sub = std::make_unique<TExportToken>(Body, Style);
        Sub->SetPostText(Sub->PostText() + After);
        Attach(*Sub);
        Sub->SetSubTokenType(subttPostText);
        Parts.push_back(std::move(Sub));
    }
    return Parts;
}

TExportPhraseDisplay::TExportPhraseDisplay(QWidget* AOwner)
    : QWidget(AOwner)
{
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    FVScroller = new QScrollBar(Qt::Vertical, this);
    FVScroller->setRange(0, 0);
    FVScroller->setPageStep(1);
    FVScroller->hide();
    // Scrolling only repaints; the offset is read from the bar's value while painting.
    connect(FVScroller, &QScrollBar::valueChanged, this, [this] { update(); });
    setMinimumHeight(60);
    ClearPhrase();
}

TExportPhraseDisplay::~TExportPhraseDisplay() = default;

// Gives null for an index out of range, -1 included. The other methods rely on this as their test
// for a valid current token.
TExportToken* TExportPhraseDisplay::Token(int Index) const
{
    return Index >= 0 && Index < TokenCount() ? FTokens[Index].get() : nullptr;
}

int TExportPhraseDisplay::IndexOf(const TExportToken* Token) const
{
    for (int I = 0; I < TokenCount(); ++I)
        if (FTokens[I].get() == Token)
            return I;
    return -1;
}

// The callback captures this display, so a token must not ask for its text after the display is
// gone. The text is fetched at once, because the layout measures DisplayText.
void TExportPhraseDisplay::Attach(TExportToken& Token)
{
    Token.SetOnGetDisplayText([this](const QString& Obj, const QString& Field, const QString& Format,
                                     const QString& PreText, const QString& PostText, QString& DisplayText) {
        DoGetTokenDisplayText(Obj, Field, Format, PreText, PostText, DisplayText);
    });
    Token.UpdateDisplayText();
}

void TExportPhraseDisplay::DoGetTokenDisplayText(const QString& Obj, const QString& Field, const QString& Format,
                                                 const QString& PreText, const QString& PostText,
                                                 QString& DisplayText)
{
    // Without a callback, a token that has an object keeps the text passed in, and one without an
    // object shows nothing.
    if (FOnGetTokenDisplayText)
        FOnGetTokenDisplayText(Obj, Field, Format, PreText, PostText, DisplayText);
    else if (Obj.isEmpty())
        DisplayText.clear();
}

void TExportPhraseDisplay::ClearPhrase()
{
    FTokens.clear();
    FCurrentToken = -1;
}

// Replaces all tokens and makes the first one current. The selection callback is told directly,
// without asking the changing callback; for an empty phrase it is not called.
void TExportPhraseDisplay::SetPhraseTokens(const QString& Value, bool PhraseIsFormatOnly)
{
    ClearPhrase();
    if (PhraseIsFormatOnly) {
        auto T = std::make_unique<TExportToken>(Value, 0);
        T->VerifyFormattingOnly();
        Attach(*T);
        FTokens.push_back(std::move(T));
    } else {
        QList<TPhraseSegment> Segments;
        SplitPhrase(Value, Segments, true, true);
        for (const TPhraseSegment& Segment : Segments) {
            auto T = std::make_unique<TExportToken>(Segment.Text, Segment.Style);
            if (!Segment.Token && !TExportToken::IsTokenKind(T->Obj())) {
                // Typed text: taken whole, a stray "$" included.
                T = std::make_unique<TExportToken>(QString(), Segment.Style);
                T->SetPreText(Segment.Text);
            } else if (Segment.Token && T->Obj().isEmpty()) {
                // Bars around nested tokens only: kept as written, bars and all.
                T = std::make_unique<TExportToken>(QString(), Segment.Style);
                T->SetPreText(QLatin1Char('|') + Segment.Text + QLatin1Char('|'));
            }
            Attach(*T);
            // A copy taken before the split, which moves text out of T. It serves for comparing
            // and restoring only, so it is not attached.
            TExportToken Whole(QString(), 0);
            Whole.Assign(*T);
            std::vector<std::unique_ptr<TExportToken>> Split = SplitNestedTokens(*T, Segment.Style);
            // The split must write back what the token held; where it would
            // not (text beside a nested token would move inside its bars),
            // the token stays whole with its nested tokens in its texts.
            if (Split.size() > 1) {
                // The null entry stands for T, so T is put back in its place before the parts are
                // written.
                std::vector<const TExportToken*> Parts;
                for (const auto& Part : Split)
                    Parts.push_back(Part ? Part.get() : T.get());
                if (WriteTokens(Parts) != WriteTokens({&Whole})) {
                    Split.clear();
                    T->SetPreText(Whole.PreText());
                    T->SetPostText(Whole.PostText());
                }
            }
            if (Split.size() <= 1)
                FTokens.push_back(std::move(T));
            else
                for (auto& Part : Split)
                    FTokens.push_back(Part ? std::move(Part) : std::move(T));
        }
    }
    if (!FTokens.empty()) {
        FCurrentToken = 0;
        FireSelect(0);
    }
    FVScroller->setValue(0);
    update();
}

QString TExportPhraseDisplay::Phrase() const
{
    // A lone format-only token is written as its bare format in square brackets, without going
    // through WriteTokens.
    if (FTokens.size() == 1 && FTokens.front()->IsFormatOnly())
        return QLatin1Char('[') + FTokens.front()->Format() + QLatin1Char(']');
    std::vector<const TExportToken*> All;
    All.reserve(FTokens.size());
    for (const auto& T : FTokens)
        All.push_back(T.get());
    return WriteTokens(All);
}

// Folds each nested token into the text of its neighbour, then joins what is left. It works on
// copies, so the tokens on show keep their texts and their nested state.
QString TExportPhraseDisplay::WriteTokens(const std::vector<const TExportToken*>& Tokens)
{
    std::vector<std::unique_ptr<TExportToken>> Copies;
    Copies.reserve(Tokens.size());
    for (const TExportToken* T : Tokens) {
        auto C = std::make_unique<TExportToken>(QString(), 0);
        C->Assign(*T);
        Copies.push_back(std::move(C));
    }
    const size_t N = Copies.size();
    for (size_t I = 0; I < N; ++I) {
        TExportToken& C = *Copies[I];
        if (C.SubTokenType() == subttDeleted)
            continue;
        // For a pre-text token, T and a post-text token, the pass at T takes in both neighbours
        // and marks them deleted, leaving one string to write. A nested token with no neighbour on
        // its side is written in its own right.
        if (I > 0 && Copies[I - 1]->SubTokenType() == subttPreText) {
            // Starts from the nested token's own style, not from the running style of the phrase.
            int32_t Style = Copies[I - 1]->StyleModifier();
            C.SetPreText(Copies[I - 1]->AsTokenString(Style) + C.PreText());
            Copies[I - 1]->SetSubTokenType(subttDeleted);
        }
        if (I + 1 < N && Copies[I + 1]->SubTokenType() == subttPostText) {
            int32_t Style = Copies[I + 1]->StyleModifier();
            C.SetPostText(C.PostText() + Copies[I + 1]->AsTokenString(Style));
            Copies[I + 1]->SetSubTokenType(subttDeleted);
        }
    }
    QString Result;
    int32_t Current = 0;
    for (const auto& C : Copies)
        if (C->SubTokenType() != subttDeleted)
            Result += C->AsTokenString(Current);
    // Closes a style still open after the last token.
    if (Current != 0)
        Result += QLatin1Char('}');
    return Result;
}

// An index without a token is reported as null and -1, so the callback always gets a matching
// pair.
void TExportPhraseDisplay::FireSelect(int Index)
{
    if (FOnSelectExportToken)
        FOnSelectExportToken(Token(Index), Token(Index) ? Index : -1);
}

// Sets the index without calling any callback. -1 clears the selection; any other index without a
// token is ignored.
void TExportPhraseDisplay::SetCurrentToken(int Value)
{
    if (Value != -1 && !Token(Value))
        return;
    FCurrentToken = Value;
    update();
}

// The path for selections that may be refused. An index without a token becomes -1, so it asks to
// clear the selection.
void TExportPhraseDisplay::SetTokenIndex(int NewIndex)
{
    TExportToken* Old = Token(FCurrentToken);
    const int OldIndex = Old ? FCurrentToken : -1;
    TExportToken* New = Token(NewIndex);
    if (!New)
        NewIndex = -1;
    bool CanChange = true;
    // Called while the old token is still current; clearing CanChange leaves the selection as it
    // was, and no select notice follows.
    if (FOnExportTokenChanging)
        FOnExportTokenChanging(Old, New, OldIndex, NewIndex, CanChange);
    if (!CanChange)
        return;
    SetCurrentToken(NewIndex);
    FireSelect(NewIndex);
}

// A token that is not in the list gives index -1 and so clears the selection.
void TExportPhraseDisplay::SetToken(TExportToken* Token) { SetTokenIndex(IndexOf(Token)); }

TExportToken* TExportPhraseDisplay::GetNextTokenWithFmtType(TExportToken* Tok, TFieldFormatType fft) const
{
    // The search begins after Tok. With null, or a token not in the list (-1 + 1 = 0), it begins
    // at the first token.
    const int Start = Tok ? IndexOf(Tok) + 1 : 0;
    for (int I = Start; I < TokenCount(); ++I)
        if (FTokens[I]->FormatType() == fft)
            return FTokens[I].get();
    return nullptr;
}

void TExportPhraseDisplay::AddToken()
{
    // Ends a move begun with the mouse, so the coming button release does not move the new token.
    FMoving = false;
    const TExportToken* Cur = Token(FCurrentToken);
    // The new token goes to the end of the phrase but takes the style of the current token, or
    // style 0 when there is none.
    auto T = std::make_unique<TExportToken>(QStringLiteral(" New"), Cur ? Cur->StyleModifier() : 0);
    Attach(*T);
    FTokens.push_back(std::move(T));
    SetCurrentToken(TokenCount() - 1);
    FireSelect(FCurrentToken);
    update();
}

void TExportPhraseDisplay::DeleteToken()
{
    FMoving = false;
    if (Token(FCurrentToken)) {
        FTokens.erase(FTokens.begin() + FCurrentToken);
        // The token after the deleted one takes over its index. Deleting the last of three (index
        // 2) leaves two tokens and makes index 1 current; deleting the only token gives -1 and no
        // select notice.
        if (FCurrentToken >= TokenCount())
            FCurrentToken = TokenCount() - 1;
        if (!FTokens.empty())
            FireSelect(FCurrentToken);
    }
    update();
}

// Both indexes must be valid. To counts positions after the removal: moving 0 to 2 in A, B, C
// gives B, C, A.
void TExportPhraseDisplay::MoveToken(int From, int To)
{
    auto T = std::move(FTokens[From]);
    FTokens.erase(FTokens.begin() + From);
    FTokens.insert(FTokens.begin() + To, std::move(T));
    FCurrentToken = To;
    FireSelect(To);
    update();
}

void TExportPhraseDisplay::AdvanceCurrentToken(int advance)
{
    FMoving = false;
    // Checking both ends makes a step past the start or end of the phrase do nothing.
    if (Token(FCurrentToken) && Token(FCurrentToken + advance))
        MoveToken(FCurrentToken, FCurrentToken + advance);
}

void TExportPhraseDisplay::SetPhraseStyle(bool Bold, bool Underline, bool Italic, int FontSize)
{
    for (auto& T : FTokens)
        T->SetTokenStyle(Bold, Underline, Italic, FontSize);
    update();
}

// Returns true when all tokens share one style. With mixed styles it returns false, and the
// outputs hold the first token's style. An empty phrase counts as uniform, with everything off and
// size 0.
bool TExportPhraseDisplay::GetPhraseStyle(bool& Bold, bool& Underline, bool& Italic, int& FontSize) const
{
    Bold = Underline = Italic = false;
    FontSize = 0;
    if (FTokens.empty())
        return true;
    const TExportToken& F = *FTokens.front();
    Bold = F.Bold();
    Underline = F.Underline();
    Italic = F.Italic();
    FontSize = F.FontSize();
    for (const auto& T : FTokens)
        if (T->Bold() != Bold || T->Underline() != Underline || T->Italic() != Italic || T->FontSize() != FontSize)
            return false;
    return true;
}

void TExportPhraseDisplay::UpdateAllDisplayText()
{
    for (auto& T : FTokens)
        T->UpdateDisplayText();
    update();
}

void TExportPhraseDisplay::SetSelectedColour(const QColor& Value)
{
    if (Value == FSelectedColour)
        return;
    FSelectedColour = Value;
    update();
}

bool TExportPhraseDisplay::HasSimpleTextToken() const
{
    // The object name is compared without regard to case, but inside the texts only the upper-case
    // form is found. A hit here keeps the layout from putting the leading text in front of the
    // phrase.
    for (const auto& T : FTokens)
        if (T->Obj().compare(QLatin1String("SIMPLETEXT"), Qt::CaseInsensitive) == 0
            || T->PreText().contains(QLatin1String("$SIMPLETEXT$"))
            || T->PostText().contains(QLatin1String("$SIMPLETEXT$")))
            return true;
    return false;
}

QString TExportPhraseDisplay::LeadingSimpleText() const
{
    // The preset word is what shows if the callback leaves Text alone. Without a callback the
    // result is empty and no leading text is laid out.
    QString Text = QStringLiteral("SIMPLETEXT");
    if (!FOnGetTokenDisplayText)
        return QString();
    FOnGetTokenDisplayText(QStringLiteral("SIMPLETEXT"), QString(), QString(), QString(), QString(), Text);
    return Text;
}

QFont TExportPhraseDisplay::TokenFont(const TExportToken* Token) const
{
    QFont F = font();
    F.setBold(Token->Bold());
    F.setItalic(Token->Italic());
    F.setUnderline(Token->Underline());
    // Size 0 means that none is set and shows as 8 points, the size the leading text uses too.
    F.setPointSize(Token->FontSize() ? Token->FontSize() : 8);
    return F;
}

QFont TExportPhraseDisplay::LeadingFont() const
{
    QFont F = font();
    F.setPointSize(8);
    return F;
}

// Breaks the texts into pieces, each the part of one token on one line, and returns the height of
// the content, 0 when there is none. Positions are unscrolled; callers subtract the scroll offset.
int TExportPhraseDisplay::LayoutTokenWords(bool ScrollShown)
{
    FTokenWords.clear();
    const int Left = BorderWidth + 1;
    // X, Top and LineHeight carry over from entry to entry, so a token goes on along the line
    // where the one before it stopped.
    int X = Left;
    int Top = BorderWidth + 1;
    int LineHeight = 0;
    const int R = width() - BorderWidth - 1 - (ScrollShown ? FVScroller->sizeHint().width() : 0);

    auto LayoutEntry = [&](int Index, const QString& Text, const QFont& Font) {
        const QFontMetrics Fm(Font);
        const int H = Fm.height();
        qsizetype Pos = 0;
        const qsizetype N = Text.size();
        while (Pos < N) {
            const int PieceLeft = X;
            const int PieceTop = Top;
            QString Piece;
            bool EndedLine = false;
            bool LineFeed = false;
            while (Pos < N) {
                // One word with the separators after it.
                qsizetype E = Pos;
                while (E < N && !QStringLiteral(" \t\r\n").contains(Text.at(E)))
                    ++E;
                qsizetype S = E;
                while (S < N && QStringLiteral(" \t\r\n").contains(Text.at(S)))
                    ++S;
                QString Word = Text.mid(Pos, S - Pos);
                const bool EndsLine = Word.endsWith(QLatin1Char('\n'));
                if (EndsLine)
                    Word.chop(1);
                Word.remove(QLatin1Char('\r'));
                const int W = Fm.horizontalAdvance(Word);
                if (X + W > R) {
                    // A word is cut by characters only when it is wider than the limit or already
                    // starts at the left edge. Any other word that does not fit moves whole to the
                    // next line.
                    if (Piece.isEmpty() && (W >= R || X == Left)) {
                        qsizetype Taken = 0;
                        while (Taken < Word.size() && X + Fm.horizontalAdvance(Word.left(Taken + 1)) <= R)
                            ++Taken;
                        // At least one character is taken at the left edge, however narrow the
                        // window; otherwise Pos would not advance and the loop would not end.
                        if (Taken == 0 && X == Left)
                            Taken = 1;
                        if (Taken > 0) {
                            Piece = Word.left(Taken);
                            LineHeight = std::max(LineHeight, H);
                            Pos += Taken;
                        }
                    }
                    EndedLine = true;
                    break;
                }
                Piece += Word;
                LineHeight = std::max(LineHeight, H);
                Pos = S;
                if (EndsLine) {
                    EndedLine = true;
                    LineFeed = true;
                    break;
                }
                X += W;
            }
            if (EndedLine) {
                // With a border of 1 the first line starts at 2; if it is 13 high, the next starts
                // at 2 + 13 + 2 = 17.
                const int NextTop = PieceTop + LineHeight + 2;
                // The last piece on a line reaches to the right edge of the window, so a click in
                // the blank space after it still finds its token.
                if (!Piece.isEmpty())
                    FTokenWords.push_back({Piece, Index, QRect(QPoint(PieceLeft, PieceTop), QPoint(width(), NextTop))});
                X = Left;
                Top = NextTop;
                // After a wrap the next line is measured afresh; after a line feed the height
                // carries over as that line's minimum.
                if (!LineFeed)
                    LineHeight = 0;
            } else if (!Piece.isEmpty()) {
                FTokenWords.push_back(
                    {Piece, Index, QRect(QPoint(PieceLeft, PieceTop), QPoint(X, PieceTop + LineHeight))});
            }
        }
    };

    // Index -1 marks the leading text as belonging to no token: it is painted grey and a click on
    // it selects nothing.
    if (!HasSimpleTextToken())
        LayoutEntry(-1, LeadingSimpleText(), LeadingFont());
    for (int I = 0; I < TokenCount(); ++I)
        LayoutEntry(I, FTokens[I]->DisplayText(), TokenFont(FTokens[I].get()));
    // QRect's bottom is inclusive; the word's bottom edge is one past it.
    return FTokenWords.empty() ? 0 : FTokenWords.back().Position.bottom() + 1;
}

// The first pass uses the full width. Only if that overflows is the text laid out again in the
// width the scroll bar leaves, which can wrap it into more lines.
void TExportPhraseDisplay::UpdateLayout()
{
    int ContentHeight = LayoutTokenWords(false);
    if (ContentHeight > height()) {
        ContentHeight = LayoutTokenWords(true);
        // Rounds up to whole steps so the last pixels can be reached: content of 125 in a height
        // of 100 gives (25 + 9) / 10 = 3 steps, or 30 pixels.
        const int Max = (ContentHeight - height() + 9) / ScrollStep;
        if (Max != FVScroller->maximum()) {
            FVScroller->setMaximum(Max);
            FVScroller->setPageStep(std::max(1, height() / ScrollStep));
        }
        if (FVScroller->isHidden()) {
            FVScroller->setValue(0);
            FVScroller->setGeometry(width() - FVScroller->sizeHint().width(), 0, FVScroller->sizeHint().width(),
                                    height());
            FVScroller->show();
        }
    } else {
        if (FVScroller->value() != 0)
            FVScroller->setValue(0);
        if (!FVScroller->isHidden())
            FVScroller->hide();
    }
}

void TExportPhraseDisplay::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.fillRect(rect(), Qt::white);
    P.setPen(QColor(160, 160, 160));
    P.drawRect(rect().adjusted(0, 0, -1, -1));
    // Must run before the offset is read, since it may change the scroll bar's value.
    UpdateLayout();
    const int Offset = ScrollStep * FVScroller->value();
    for (const TTokenWord& Word : FTokenWords) {
        const TExportToken* T = Token(Word.TokenIndex);
        const QFont F = T ? TokenFont(T) : LeadingFont();
        P.setFont(F);
        const QFontMetrics Fm(F);
        // Uses the text's own width, not Position, so the highlight does not run on to the
        // window's edge after the last word of a line.
        const QRect Box(Word.Position.left(), Word.Position.top() - Offset, Fm.horizontalAdvance(Word.Text),
                        Fm.height());
        if (T && Word.TokenIndex == FCurrentToken)
            P.fillRect(Box, FSelectedColour);
        P.setPen(T ? QColor(Qt::black) : QColor(Qt::gray));
        // drawText takes the baseline, hence the ascent added to the top.
        P.drawText(Box.left(), Box.top() + Fm.ascent(), Word.Text);
    }
}

int TExportPhraseDisplay::TokenAtPoint(const QPoint& Point)
{
    // The tokens may have changed since the last paint, and the stored words would then carry old
    // indexes.
    UpdateLayout();
    const int Offset = ScrollStep * FVScroller->value();
    for (const TTokenWord& Word : FTokenWords) {
        const QRect& R = Word.Position;
        const int Bottom = R.bottom() + 1 - Offset;
        const int Right = R.right() + 1;
        // Points are in window coordinates: scrolled by 3 steps, a word with its top at 47 is
        // found from just below 17.
        if (R.left() < Point.x() && Point.x() < Right && R.top() - Offset < Point.y() && Point.y() < Bottom)
            return Word.TokenIndex;
    }
    return -1;
}

void TExportPhraseDisplay::mousePressEvent(QMouseEvent* Event)
{
    QWidget::mousePressEvent(Event);
    // A click beside the words gives -1 and so asks to clear the selection.
    SetTokenIndex(TokenAtPoint(Event->position().toPoint()));
    // Alt begins a move of the current token, which the button release completes.
    if ((Event->modifiers() & Qt::AltModifier) && Token(FCurrentToken))
        FMoving = true;
}

void TExportPhraseDisplay::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    if (FMoving && Token(FCurrentToken)) {
        const int Target = TokenAtPoint(Event->position().toPoint());
        // The token takes the index of the one under the pointer; a release beside the words or on
        // the leading text moves nothing.
        if (Target >= 0)
            MoveToken(FCurrentToken, Target);
    }
    FMoving = false;
}
