// One token of an export phrase while the phrase is being edited: a token
// (pre text, object, field, format, post text) or a run of plain text (pre
// text only), with its character style. The phrase display holds a list of
// them and writes them back as phrase text; the phrases window edits them.
//
// Pre and post texts are held escaped, exactly as the phrase stores them, so
// a token written back gives the bytes it was read from.
#pragma once

#include "core/framework/tokenizer.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

enum TFieldFormatType : uint8_t { fftNone, fftDate, fftTime, fftCurrency, fftSequential, fftDecimal };

enum TSubTokenType : uint8_t { subttNone, subttPreText, subttPostText, subttDeleted };

// Asked for the text a token shows; DisplayText comes in holding the field
// name (or the object name when the field is empty).
using TGetDisplayTextEvent = std::function<void(const QString& Obj, const QString& Field, const QString& Format,
                                                const QString& PreText, const QString& PostText,
                                                QString& DisplayText)>;

// The format type of a data field by its name.
using TGetFieldFormatType = std::function<TFieldFormatType(const QString& Field)>;

class TExportToken
{
public:
    // --- Construction: Token is one segment of a phrase, kept escaped.
    TExportToken(const QString& Token, int32_t Style);
    // A segment read outside every bar whose object names no token kind is
    // typed text, taken whole as plain text.
    static bool IsTokenKind(const QString& Obj);
    void Assign(const TExportToken& Token);

    // --- Parts
    const QString& PreText() const { return FPreText; }
    void SetPreText(const QString& Value);
    const QString& PostText() const { return FPostText; }
    void SetPostText(const QString& Value);
    const QString& Field() const { return FField; }
    void SetField(const QString& Value);
    const QString& Obj() const { return FObj; }
    void SetObj(const QString& Value);
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& Value);
    bool IsFormatOnly() const { return FObj == QLatin1String("FORMATONLY"); }

    const QString& DisplayText() const { return FDisplayText; }
    void SetDisplayText(const QString& Value) { FDisplayText = Value; }
    const TGetDisplayTextEvent& OnGetDisplayText() const { return FOnGetDisplayText; }
    void SetOnGetDisplayText(TGetDisplayTextEvent Event) { FOnGetDisplayText = std::move(Event); }
    TSubTokenType SubTokenType() const { return FSubTokenType; }
    void SetSubTokenType(TSubTokenType Value) { FSubTokenType = Value; }
    TFieldFormatType FormatType() const { return FFormatType; }

    // --- Style (the tokenizer's style word)
    int32_t StyleModifier() const { return FStyleModifier; }
    bool Bold() const;
    bool Italic() const;
    bool Underline() const;
    int FontSize() const;
    void SetTokenStyle(bool Bold, bool Underline, bool Italic, int FontSize);

    // --- Format text: literal characters around the pattern move into the
    // pre and post texts.
    void RemoveDecimalFormatText();
    void RemoveCurrencyFormatText();
    void RemoveTimeFormatText();
    void RemoveSequentialFormatText();
    // Makes this the single token of a format-only phrase.
    void VerifyFormattingOnly();

    void UpdateDisplayText();
    // The token as phrase text; CurrentStyle is the style in force before it
    // and becomes the token's.
    QString AsTokenString(int32_t& CurrentStyle) const;

private:
    QString FObj;
    QString FPostText;
    QString FField;
    QString FFormat;
    QString FPreText;
    QString FDisplayText;
    TGetDisplayTextEvent FOnGetDisplayText;
    TFieldFormatType FFormatType = fftNone;
    int32_t FStyleModifier = 0;
    TSubTokenType FSubTokenType = subttNone;
};

// The hook that gives every token its field's format type; empty: fftNone.
const TGetFieldFormatType& OnGetFieldFormatType();

// Installs a classifier for the guard's lifetime and puts the one before it
// back when it ends.
class TFieldFormatTypeHook
{
public:
    explicit TFieldFormatTypeHook(TGetFieldFormatType Hook);
    ~TFieldFormatTypeHook();
    TFieldFormatTypeHook(const TFieldFormatTypeHook&) = delete;
    TFieldFormatTypeHook& operator=(const TFieldFormatTypeHook&) = delete;

private:
    TGetFieldFormatType FPrevious;
};
