// The local settings of the program ("Local Settings.xml").
//
// Read at the moment of use by the shared helpers and the data objects; the
// settings window changes them. Loading and saving belong to the case-file
// layer; the values and their defaults are here so that every layer reads
// them the same way.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <cstdint>

enum TRoundingMethod : uint8_t { rmCommon = 0, rmBankers = 1 };
enum TBudgetColours : uint8_t { bcNone = 0, bcSolid = 1, bcGradient = 2 };
// How a date warning is given.
enum TDateWarning : uint8_t { dwMessage = 0, dwBeep = 1, dwBoth = 2 };

class TkrOptions
{
public:
    // Common or bankers' rounding of money; any other stored value means no
    // rounding at all, so the byte is kept as read.
    uint8_t RoundingMethod() const { return FRoundingMethod; }
    void SetRoundingMethod(uint8_t Value) { FRoundingMethod = Value; }

    // Removed from typed amounts; may be empty.
    const QString& CurrencySymbol() const { return FCurrencySymbol; }
    void SetCurrencySymbol(const QString& Value) { FCurrencySymbol = Value; }

    // The characters accepted between the fields of a typed date.
    const QString& DateDelimiters() const { return FDateDelimiters; }
    void SetDateDelimiters(const QString& Value) { FDateDelimiters = Value; }
    bool IsDateDelimiter(QChar C) const { return FDateDelimiters.contains(C); }

    // A date typed without a year that lands more than this many days before
    // the date it was taken from moves to the following year.
    int32_t DateWindow() const { return FDateWindow; }
    void SetDateWindow(int32_t Value) { FDateWindow = Value; }
    // Warnings about typed dates: outside the part's dates, out of order,
    // incomplete; and how they are given.
    bool BeepDateOutsidePart() const { return FBeepDateOutsidePart; }
    void SetBeepDateOutsidePart(bool Value) { FBeepDateOutsidePart = Value; }
    bool BeepNotChronological() const { return FBeepNotChronological; }
    void SetBeepNotChronological(bool Value) { FBeepNotChronological = Value; }
    bool BeepNotCompleteDate() const { return FBeepNotCompleteDate; }
    void SetBeepNotCompleteDate(bool Value) { FBeepNotCompleteDate = Value; }
    TDateWarning DateWarning() const { return FDateWarning; }
    void SetDateWarning(TDateWarning Value) { FDateWarning = Value; }

    // How a whole number typed as a time is read: 0 hours, 1 minutes, n of 2
    // or more units of n minutes.
    int32_t InterpretUnits() const { return FInterpretUnits; }
    void SetInterpretUnits(int32_t Value) { FInterpretUnits = Value; }

    // The rate of a new VAT setting, in per cent.
    Currency DefaultVATRate() const { return FDefaultVATRate; }
    void SetDefaultVATRate(Currency Value) { FDefaultVATRate = Value; }

    // Colouring of costs-budget percentages.
    TBudgetColours BudgetColours() const { return FBudgetColours; }
    void SetBudgetColours(TBudgetColours Value) { FBudgetColours = Value; }

    // Property icons shown as grid columns (blank placeholders where unset).
    bool PropertiesInColumns() const { return FPropertiesInColumns; }
    void SetPropertiesInColumns(bool Value) { FPropertiesInColumns = Value; }

    // Rates rounded to two decimal places.
    bool RoundRates() const { return FRoundRates; }
    void SetRoundRates(bool Value) { FRoundRates = Value; }

    // Excluded items are spell-checked too.
    bool SpellExcluded() const { return FSpellExcluded; }
    void SetSpellExcluded(bool Value) { FSpellExcluded = Value; }

    // An X typed in an enhancement box means "Always" rather than "Yes".
    bool EnhancementExcludeAlways() const { return FEnhancementExcludeAlways; }
    void SetEnhancementExcludeAlways(bool Value) { FEnhancementExcludeAlways = Value; }

    // How a change of a party's (or step's) phase, task or activity, and of
    // a party's N260 section, is carried to its work: a TProcStepDates
    // (never, ask, same and ask, same, all).
    uint8_t ProcPartyPTA() const { return FProcPartyPTA; }
    void SetProcPartyPTA(uint8_t Value) { FProcPartyPTA = Value; }
    uint8_t PartyN260() const { return FPartyN260; }
    void SetPartyN260(uint8_t Value) { FPartyN260 = Value; }

private:
    uint8_t FProcPartyPTA = 1;
    uint8_t FPartyN260 = 0;
    uint8_t FRoundingMethod = rmCommon;
    QString FCurrencySymbol = QStringLiteral("\u00A3");
    QString FDateDelimiters = QStringLiteral("/.:");
    int32_t FDateWindow = 90;
    bool FBeepDateOutsidePart = true;
    bool FBeepNotChronological = false;
    bool FBeepNotCompleteDate = false;
    TDateWarning FDateWarning = dwMessage;
    int32_t FInterpretUnits = 1;
    Currency FDefaultVATRate = Currency::FromPounds(20);
    TBudgetColours FBudgetColours = bcGradient;
    bool FPropertiesInColumns = false;
    bool FRoundRates = false;
    bool FSpellExcluded = true;
    bool FEnhancementExcludeAlways = false;
};
