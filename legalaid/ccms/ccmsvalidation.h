// The value checker of the CCMS claim upload file.
//
// The claim writer passes every value of the file through Validate just
// before writing it: the claim's own elements and the claim lines'
// attributes alike. The checker strips trailing blanks, gives a verdict and
// a message that the visual copy of the file shows beside the value, may
// rewrite what is written (expert names CCMS does not know, one
// very-high-cost activity) and sets the cell's alignment. It never stops an
// export and never raises: every fault of a value is a verdict.
//
// The checker keeps nothing between calls. The one fault that is not about
// the value in hand (a claim line whose part cannot be found) is handed to
// the writing template, which tells the user once an export.
//
// Element names are compared ignoring case, values exactly unless a rule
// says otherwise. Numbers read with "." as the decimal point and dates as
// year, month and day, whatever the locale.
#pragma once

#include "core/model/rateclass.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TGridObject;
class TkrDate;
enum TCCMSFeeScheme : uint8_t;

// The verdict of a check; stored and compared by ordinal.
enum TCCMSWarningType : uint8_t { warNone = 0, warWarning = 1, warError = 2, warAdvice = 3 };

// What the checker asks of the template that writes the file.
class TCCMSValidationTemplate
{
public:
    virtual ~TCCMSValidationTemplate() = default;

    // The text in the form written to the file. The permitted names pass
    // through it before they are compared with a value.
    virtual QString StrToXML(const QString& Text) const = 0;

    // A fault met while checking that is not a fault of the value: shown
    // the first time only until ResetCheckMessages, which the template
    // calls as it begins each file, so that one fault of the claim is one
    // message, not one a line.
    virtual void ShowCheckMessage(const QString& Message);

protected:
    void ResetCheckMessages() { FShownCheckMessages.clear(); }

private:
    QStringList FShownCheckMessages;
};

class TCCMSValidation
{
public:
    // Checks one value. Warning and ErrorStr arrive with the caller's
    // verdict (warNone and empty, or for "ACTIVITY" the line's own warning
    // text with warWarning); a failing rule replaces both, a list rule that
    // accepts sets warNone and keeps the message, every other passing rule
    // leaves both alone. The caller then writes OutputValue, shows
    // DisplayValue with ErrorStr beside it, coloured by Warning and aligned
    // by Alignment.
    //
    // Ob is the claim (for batch and claim elements) or the claim line (for
    // its attributes), or null; Template may be null (names are then
    // compared as they are); FeeScheme is the line's scheme, or for a claim
    // element the one that picks its rule's variant; RC the line's rate
    // class (claim elements pass rcUSer1); Dt the date behind a date value,
    // null for every other value; ActValue, for "ITEM", "TIME" and
    // "HR_RATE", the line's activity as written.
    void Validate(TGridObject* Ob, TCCMSValidationTemplate* Template, TCCMSWarningType& Warning, QString& ErrorStr,
                  const QString& FieldName, QString& OutputValue, QString& DisplayValue, TCCMSFeeScheme FeeScheme,
                  TParagraphAlignment& Alignment, TRateClass RC, const TkrDate* Dt, const QString& ActValue) const;

    // The rule of an element name looked up once, for a writer that checks
    // the values of the same few names over and over; Validate with it
    // checks as Validate with the name does.
    struct TRule
    {
        const void* Rule = nullptr;
    };
    static TRule RuleFor(const QString& FieldName);
    void Validate(TRule Rule, TGridObject* Ob, TCCMSValidationTemplate* Template, TCCMSWarningType& Warning,
                  QString& ErrorStr, QString& OutputValue, QString& DisplayValue, TCCMSFeeScheme FeeScheme,
                  TParagraphAlignment& Alignment, TRateClass RC, const TkrDate* Dt, const QString& ActValue) const;

    // Exactly eight digits that read as year (four), month and day (two
    // each) make a calendar date. Read without the locale's date order.
    static bool IsXMLDate(const QString& Text);

    // What the writer puts before the appeal reference of an appeal claim
    // ("GB_PREV_BILL_REF_SOL_APPEALS"); the check looks at what follows it.
    static const QString& AppealReferencePrefix();
};
