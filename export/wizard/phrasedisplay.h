// The control in which the export phrases window shows the phrase being
// edited: the phrase as a flow of words, each token in its own style and the
// current token on a highlight colour. It turns the phrase into tokens,
// lets the user pick, move, add and delete them, and writes them back.
#pragma once

#include "export/options/exporttoken.h"

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <vector>

class QScrollBar;

// One laid-out run of words of one token (-1: the leading simple text).
struct TTokenWord
{
    QString Text;
    int TokenIndex = -1;
    QRect Position; // left, top, right, bottom before scrolling (right/bottom exclusive)
};

using TSelectExportTokenEvent = std::function<void(TExportToken* Token, int idx)>;
using TExportTokenChangingEvent = std::function<void(TExportToken* OldToken, TExportToken* NewToken,
                                                     int OldIndex, int NewIndex, bool& CanChange)>;
using TGetTokenDisplayTextEvent = TGetDisplayTextEvent;

class TExportPhraseDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit TExportPhraseDisplay(QWidget* AOwner = nullptr);
    ~TExportPhraseDisplay() override;

    // --- The phrase
    void SetPhraseTokens(const QString& Value, bool PhraseIsFormatOnly);
    QString Phrase() const;
    void ClearPhrase();
    int TokenCount() const { return static_cast<int>(FTokens.size()); }
    TExportToken* Token(int Index) const;
    int IndexOf(const TExportToken* Token) const;

    // --- Current token
    int CurrentToken() const { return FCurrentToken; }
    void SetCurrentToken(int Value);
    void SetTokenIndex(int NewIndex);
    void SetToken(TExportToken* Token);
    void SetFirstToken() { SetTokenIndex(0); }
    void SetNextToken() { SetTokenIndex(FCurrentToken + 1); }
    TExportToken* GetNextTokenWithFmtType(TExportToken* Tok, TFieldFormatType fft) const;

    // --- Edits
    void AddToken();
    void DeleteToken();
    void AdvanceCurrentToken(int advance);
    void SetPhraseStyle(bool Bold, bool Underline, bool Italic, int FontSize);
    bool GetPhraseStyle(bool& Bold, bool& Underline, bool& Italic, int& FontSize) const;
    void UpdateAllDisplayText();

    // --- Look and events
    QColor SelectedColour() const { return FSelectedColour; }
    void SetSelectedColour(const QColor& Value);
    void SetOnSelectExportToken(TSelectExportTokenEvent E) { FOnSelectExportToken = std::move(E); }
    void SetOnExportTokenChanging(TExportTokenChangingEvent E) { FOnExportTokenChanging = std::move(E); }
    void SetOnGetTokenDisplayText(TGetTokenDisplayTextEvent E) { FOnGetTokenDisplayText = std::move(E); }

    // --- Layout (also for tests): the token under a point of the control.
    int TokenAtPoint(const QPoint& Point);
    const std::vector<TTokenWord>& TokenWords() const { return FTokenWords; }
    QScrollBar* VScroller() const { return FVScroller; }
    // Lays the words out as a paint does and sets the scroll bar.
    void UpdateLayout();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void Attach(TExportToken& Token);
    // The nested tokens of a token's pre and post text split out, with a
    // null entry where the token itself goes (just that entry: none).
    std::vector<std::unique_ptr<TExportToken>> SplitNestedTokens(TExportToken& Token, int32_t Style);
    // Tokens written as phrase text, sub-tokens merged back.
    static QString WriteTokens(const std::vector<const TExportToken*>& Tokens);
    void DoGetTokenDisplayText(const QString& Obj, const QString& Field, const QString& Format,
                               const QString& PreText, const QString& PostText, QString& DisplayText);
    bool HasSimpleTextToken() const;
    QString LeadingSimpleText() const;
    QFont TokenFont(const TExportToken* Token) const;
    QFont LeadingFont() const;
    int LayoutTokenWords(bool ScrollShown);
    void FireSelect(int Index);
    void MoveToken(int From, int To);

    std::vector<std::unique_ptr<TExportToken>> FTokens;
    int FCurrentToken = -1;
    QColor FSelectedColour = Qt::yellow;
    TSelectExportTokenEvent FOnSelectExportToken;
    TExportTokenChangingEvent FOnExportTokenChanging;
    TGetTokenDisplayTextEvent FOnGetTokenDisplayText;
    bool FMoving = false;
    QScrollBar* FVScroller = nullptr;
    std::vector<TTokenWord> FTokenWords;
};
