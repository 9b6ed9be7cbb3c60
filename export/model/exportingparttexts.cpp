// The texts of an export part: its totals as text (with the blank mark in
// place of a total that holds a disbursement recorded without amount), its
// dates, default category, number and phase, and its answers to template
// data fields and conditions.

#include "export/model/exportingpart.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "core/model/krdate.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtemplate.h"
#include "export/model/templatequeries.h"

#include <functional>


// A zero total gives an empty text rather than "0.00", so the plain texts leave nothing where
// there is no amount. Other values use the default pattern, without padding.
QString TExportingPart::MoneyStr(Currency Value) const
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QString(), 0);
}

// The mark replaces the whole figure, even one that is not zero: a total of 100 that includes a
// disbursement without amount shows the mark, not 100. This needs both the Blank flag and the
// document's setting; without a document the money text is used.
QString TExportingPart::MarkedStr(Currency Value, bool Blank) const
{
    TExportingDocument* Doc = ExportingDocument();
    if (Blank && Doc && Doc->BlankDisbMark())
        return kr::exportmodel::BlankDisbMarkText;
    return MoneyStr(Value);
}

// Makes the same choice as MarkedStr, but with the template's format and padding. A zero is not
// turned into an empty text here; it goes to the formatter like any other value, so the format
// decides how it looks.
QString TExportingPart::MarkedStrF(Currency Value, bool Blank, const QString& Format, int Padding) const
{
    TExportingDocument* Doc = ExportingDocument();
    if (Blank && Doc && Doc->BlankDisbMark())
        return kr::exportmodel::BlankDisbMarkText;
    return FormatMoneyPattern(Value, Format, Padding);
}

QString TExportingPart::VatRateStr() const
{
    // Neither marker is a rate: several rates read "Various", none empty.
    if (FVatRate == kr::exportmodel::VatRateVarious)
        return QStringLiteral("Various");
    // A rate of zero gives an empty text too. The VATRATE field in TranslateDataObj differs here:
    // it passes a zero rate to the number formatter.
    if (FVatRate == kr::exportmodel::VatRateNotSet || FVatRate.IsZero())
        return {};
    return FormatMoneyPattern(FVatRate, QString(), 0);
}


// ---- Plain, marked and formatted texts of the totals -----------------------

QString TExportingPart::ActualProfitCLSStr() const { return MoneyStr(ActualProfitCLS()); }
// The plain texts from here on ignore the blank flags and show the figure as it stands, or nothing
// for zero. Use the variants with Ex or F where an incomplete total must show the mark.
QString TExportingPart::ActualProfitCLSVatStr() const { return MoneyStr(ActualProfitCLSVat()); }
QString TExportingPart::ActualProfitIPStr() const { return MoneyStr(ActualProfitIP()); }
QString TExportingPart::ActualProfitIPVatStr() const { return MoneyStr(ActualProfitIPVat()); }
QString TExportingPart::ActualProfitStr() const { return MoneyStr(ActualProfit()); }
QString TExportingPart::ActualProfitVatStr() const { return MoneyStr(ActualProfitVat()); }
QString TExportingPart::CostsProfitForSuccessFeeStr() const { return MoneyStr(CostsProfitForSuccessFee()); }
QString TExportingPart::GrandTotalStr() const { return MoneyStr(GrandTotal()); }
QString TExportingPart::NetTotalStr() const { return MoneyStr(NetTotal()); }
QString TExportingPart::ProfitForSuccessFeeStr() const { return MoneyStr(ProfitForSuccessFee()); }
QString TExportingPart::ProfitVatStr() const { return MoneyStr(ProfitVat()); }
QString TExportingPart::TotalCounselStr() const { return MoneyStr(TotalCounsel()); }
QString TExportingPart::TotalCounselVatStr() const { return MoneyStr(TotalCounselVat()); }
QString TExportingPart::TotalDisbsStr() const { return MoneyStr(TotalDisbs()); }
QString TExportingPart::TotalDisbsVatStr() const { return MoneyStr(TotalDisbsVat()); }
QString TExportingPart::TotalExpertStr() const { return MoneyStr(TotalExpert()); }
QString TExportingPart::TotalExpertVatStr() const { return MoneyStr(TotalExpertVat()); }
QString TExportingPart::TotalJuniorCounselStr() const { return MoneyStr(TotalJuniorCounsel()); }
QString TExportingPart::TotalJuniorCounselVatStr() const { return MoneyStr(TotalJuniorCounselVat()); }
QString TExportingPart::TotalLeadingCounselStr() const { return MoneyStr(TotalLeadingCounsel()); }
QString TExportingPart::TotalLeadingCounselVatStr() const { return MoneyStr(TotalLeadingCounselVat()); }
QString TExportingPart::TotalNonCounselDisbsStr() const { return MoneyStr(TotalNonCounselDisbs()); }
QString TExportingPart::TotalNonCounselDisbsVatStr() const { return MoneyStr(TotalNonCounselDisbsVat()); }
QString TExportingPart::TotalOtherDisbsStr() const { return MoneyStr(TotalOtherDisbs()); }
QString TExportingPart::TotalOtherDisbsVatStr() const { return MoneyStr(TotalOtherDisbsVat()); }
QString TExportingPart::TotalProfitCLSStr() const { return MoneyStr(TotalProfitCLS()); }
QString TExportingPart::TotalProfitIPStr() const { return MoneyStr(TotalProfitIP()); }
QString TExportingPart::TotalProfitStr() const { return MoneyStr(TotalProfit()); }
QString TExportingPart::TotalProfitVatStr() const { return MoneyStr(TotalProfitVat()); }
QString TExportingPart::VatTotalStr() const { return MoneyStr(VatTotal()); }
// The first and last VAT rates are formatted like money, and a rate of zero is left empty. The
// "Various" and not-set markers are handled in VatRateStr, not here.
QString TExportingPart::VatRateFirstStr() const { return MoneyStr(VatRateFirst()); }
QString TExportingPart::VatRateLastStr() const { return MoneyStr(VatRateLast()); }
QString TExportingPart::ActualVatTotalStr() const { return MoneyStr(VatTotal()); }
// Profit holds no disbursements, so the flag is a fixed false and the result equals that of the
// plain text. The two profit VAT texts take part in the Ex family just to give callers the same
// set of names.
QString TExportingPart::ActualProfitVatStrEx() const { return MarkedStr(ActualProfitVat(), false); }
QString TExportingPart::TotalProfitVatStrEx() const { return MarkedStr(TotalProfitVat(), false); }
// Net and VAT totals cover both CLS and IP work, so a blank on either side is enough to mark them.
// They borrow the flags of the grand total, which they are parts of.
QString TExportingPart::NetTotalStrEx() const { return MarkedStr(NetTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP()); }
QString TExportingPart::VatTotalStrEx() const { return MarkedStr(VatTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP()); }
QString TExportingPart::ActualVatTotalStrEx() const { return MarkedStr(VatTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP()); }
// Each narrower total tests its own pair of flags, so that it is marked for a blank in its own
// kind of disbursement. The flags are joined with "or" because the figure is the sum of both
// sides.
QString TExportingPart::TotalCounselVatStrEx() const { return MarkedStr(TotalCounselVat(), BlankTotalCounselCLS() || BlankTotalCounselIP()); }
QString TExportingPart::TotalDisbsVatStrEx() const { return MarkedStr(TotalDisbsVat(), BlankTotalDisbsCLS() || BlankTotalDisbsIP()); }
// The flags for experts, leading counsel, junior counsel and other disbursements are read from
// fields. Those for the wider totals come from methods, so a new text should copy the form used by
// its neighbours.
QString TExportingPart::TotalExpertVatStrEx() const { return MarkedStr(TotalExpertVat(), FBlankTotalExpertCLS || FBlankTotalExpertIP); }
QString TExportingPart::TotalJuniorCounselVatStrEx() const { return MarkedStr(TotalJuniorCounselVat(), FBlankJuniorCounselCLS || FBlankJuniorCounselIP); }
QString TExportingPart::TotalLeadingCounselVatStrEx() const { return MarkedStr(TotalLeadingCounselVat(), FBlankLeadingCounselCLS || FBlankLeadingCounselIP); }
QString TExportingPart::TotalNonCounselDisbsVatStrEx() const { return MarkedStr(TotalNonCounselDisbsVat(), BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP()); }
QString TExportingPart::TotalOtherDisbsVatStrEx() const { return MarkedStr(TotalOtherDisbsVat(), FBlankOtherDisbsCLS || FBlankOtherDisbsIP); }
// In this family the template argument is unnamed and unused; it is there for the common
// signature, and the format and padding do the work. For a sum of profit and disbursements the
// disbursement flags decide, because the profit has no flag of its own.
QString TExportingPart::ActualProfitAndDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(ActualProfit() + TotalDisbs(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}
// Both the amount and the flag come from the CLS side. A blank IP disbursement therefore marks the
// combined text above but leaves this one as a figure.
QString TExportingPart::ActualProfitAndDisbsCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(FActualProfitCLS + TotalDisbsCLS(), BlankTotalDisbsCLS(), Format, Padding);
}
// The IP counterpart: a blank on the CLS side does not touch it. Keep amount and flag on the same
// side when you change either, or a complete figure would be hidden behind the mark.
QString TExportingPart::ActualProfitAndDisbsIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(FActualProfitIP + TotalDisbsIP(), BlankTotalDisbsIP(), Format, Padding);
}
// Tax follows the grand total's flags: while a disbursement has no amount its VAT is not known
// either, so the VAT sum is marked along with it.
QString TExportingPart::ActualVatTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(ActualVatTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP(), Format, Padding);
}
// Tests the CLS flag alone, so the VAT of the CLS side can show a figure while the combined VAT
// above shows the mark.
QString TExportingPart::ActualVatTotalCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(ActualVatTotalCLS(), BlankGrandTotalCLS(), Format, Padding);
}
QString TExportingPart::ActualVatTotalIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(ActualVatTotalIP(), BlankGrandTotalIP(), Format, Padding);
}
// Unlike TotalExpertStr, this shows a zero in the given format, and it shows the mark if an
// expert's fee on either side has no amount.
QString TExportingPart::ExpertStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalExpert(), FBlankTotalExpertCLS || FBlankTotalExpertIP, Format, Padding);
}
QString TExportingPart::ExpertVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalExpertVat(), FBlankTotalExpertCLS || FBlankTotalExpertIP, Format, Padding);
}
// The widest total: the CLS or the IP flag alone is enough to replace it by the mark.
QString TExportingPart::GrandTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(GrandTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP(), Format, Padding);
}
QString TExportingPart::NetTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(NetTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP(), Format, Padding);
}
QString TExportingPart::VatTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(VatTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP(), Format, Padding);
}
// The one-sided VAT texts each test one flag. If the CLS side alone is blank, this text is marked
// and the IP text below still shows its amount.
QString TExportingPart::VatTotalCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(VatTotalCLS(), BlankGrandTotalCLS(), Format, Padding);
}
QString TExportingPart::VatTotalIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(VatTotalIP(), BlankGrandTotalIP(), Format, Padding);
}
// The net fee and its VAT below use the same pair of flags, so the two are marked together and a
// template does not show VAT beside a missing fee.
QString TExportingPart::TotalCounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalCounsel(), BlankTotalCounselCLS() || BlankTotalCounselIP(), Format, Padding);
}
QString TExportingPart::TotalCounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalCounselVat(), BlankTotalCounselCLS() || BlankTotalCounselIP(), Format, Padding);
}
QString TExportingPart::TotalDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalDisbs(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}
// The two one-sided texts split the total above. With a blank on the IP side only, the total and
// the IP text are marked, while this one keeps its figure.
QString TExportingPart::TotalDisbsCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalDisbsCLS(), BlankTotalDisbsCLS(), Format, Padding);
}
QString TExportingPart::TotalDisbsIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalDisbsIP(), BlankTotalDisbsIP(), Format, Padding);
}
QString TExportingPart::TotalDisbsVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalDisbsVat(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}
// Junior and leading counsel have separate flags, so a leading counsel's fee without amount does
// not mark this text.
QString TExportingPart::TotalJuniorCounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalJuniorCounsel(), FBlankJuniorCounselCLS || FBlankJuniorCounselIP, Format, Padding);
}
QString TExportingPart::TotalJuniorCounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalJuniorCounselVat(), FBlankJuniorCounselCLS || FBlankJuniorCounselIP, Format, Padding);
}
QString TExportingPart::TotalLeadingCounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalLeadingCounsel(), FBlankLeadingCounselCLS || FBlankLeadingCounselIP, Format, Padding);
}
QString TExportingPart::TotalLeadingCounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalLeadingCounselVat(), FBlankLeadingCounselCLS || FBlankLeadingCounselIP, Format, Padding);
}
// Takes the flags for all disbursements other than counsel's, a wider group than the one tested
// for the other disbursements further down.
QString TExportingPart::TotalNonCounselDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalNonCounselDisbs(), BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP(), Format, Padding);
}
QString TExportingPart::TotalNonCounselDisbsVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalNonCounselDisbsVat(), BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP(), Format, Padding);
}
// Covers the other disbursements alone and tests their own two flags, for the amount here and for
// its VAT below.
QString TExportingPart::TotalOtherDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalOtherDisbs(), FBlankOtherDisbsCLS || FBlankOtherDisbsIP, Format, Padding);
}
QString TExportingPart::TotalOtherDisbsVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalOtherDisbsVat(), FBlankOtherDisbsCLS || FBlankOtherDisbsIP, Format, Padding);
}
QString TExportingPart::TotalProfitAndCounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalProfit() + TotalCounsel(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}
QString TExportingPart::TotalProfitAndCounselCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(FTotalProfitCLS + TotalCounselCLS(), BlankTotalDisbsCLS(), Format, Padding);
}
QString TExportingPart::TotalProfitAndCounselIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(FTotalProfitIP + TotalCounselIP(), BlankTotalDisbsIP(), Format, Padding);
}
QString TExportingPart::TotalProfitAndCounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalProfitVat() + TotalCounselVat(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}
// Adds the total profit where the similar text further up adds the actual profit. The flags are
// the same, since only the disbursement half can be blank.
QString TExportingPart::TotalProfitAndDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(TotalProfit() + TotalDisbs(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}
// The total is built from the stored CLS profit and the CLS disbursements, so only the CLS flag
// applies.
QString TExportingPart::TotalProfitAndDisbsCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(FTotalProfitCLS + TotalDisbsCLS(), BlankTotalDisbsCLS(), Format, Padding);
}
QString TExportingPart::TotalProfitAndDisbsIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedStrF(FTotalProfitIP + TotalDisbsIP(), BlankTotalDisbsIP(), Format, Padding);
}

// The Ex texts from here on mark in the same way as the formatted ones, but they use the default
// pattern and give an empty text for zero, as MoneyStr does.
QString TExportingPart::TotalLeadingCounselStrEx() const
{
    return MarkedStr(TotalLeadingCounsel(), FBlankLeadingCounselCLS || FBlankLeadingCounselIP);
}

QString TExportingPart::TotalJuniorCounselStrEx() const
{
    return MarkedStr(TotalJuniorCounsel(), FBlankJuniorCounselCLS || FBlankJuniorCounselIP);
}

QString TExportingPart::GrandTotalStrEx() const
{
    return MarkedStr(GrandTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP());
}

QString TExportingPart::TotalCounselStrEx() const
{
    return MarkedStr(TotalCounsel(), BlankTotalCounselCLS() || BlankTotalCounselIP());
}

QString TExportingPart::TotalExpertStrEx() const
{
    return MarkedStr(TotalExpert(), FBlankTotalExpertCLS || FBlankTotalExpertIP);
}

QString TExportingPart::TotalNonCounselDisbsStrEx() const
{
    return MarkedStr(TotalNonCounselDisbs(), BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP());
}

QString TExportingPart::TotalOtherDisbsStrEx() const
{
    return MarkedStr(TotalOtherDisbs(), FBlankOtherDisbsCLS || FBlankOtherDisbsIP);
}

QString TExportingPart::TotalDisbsStrEx() const
{
    return MarkedStr(TotalDisbs(), BlankTotalDisbsCLS() || BlankTotalDisbsIP());
}

// No blank test is made for profit, so this and the total profit below equal their plain texts.
QString TExportingPart::ActualProfitStrEx() const { return MoneyStr(ActualProfit()); }

QString TExportingPart::TotalProfitStrEx() const { return MoneyStr(TotalProfit()); }

// A part number of zero or less counts as no number and gives an empty text; 3 gives "Part 3". The
// PARTNO template field does not use this method: it prints the bare number.
QString TExportingPart::PartNoStr() const
{
    return FPartNo > 0 ? QStringLiteral("Part ") + QString::number(FPartNo) : QString();
}

// The bill comes from the shared WorkUI and not from this part, so the text depends on which bill
// is the coding bill at the time of the call. WorkUI must be set by then.
QString TExportingPart::PhaseStr() const
{
    return kr::PhaseStr(FPhase, WorkUI->CodingBill(), kr::ptaCurrentMode, true);
}

// The result begins with a space so that it can follow a heading directly. With both dates it
// reads like " (01/02/20 - 31/03/20)", with one date it says from or up to, and with none it is
// empty, so no empty brackets appear.
QString TExportingPart::DateRange(const QString& Format) const
{
    // An earliest date above zero is the test for a date that has been set. Both results are kept
    // because the choice below depends on their combination.
    const bool HasStart = FStartDate->EarliestDate() > 0;
    const bool HasEnd = FEndDate->EarliestDate() > 0;
    if (HasStart && HasEnd)
        return QStringLiteral(" (") + FStartDate->FormatDate(Format) + QStringLiteral(" - ") +
               FEndDate->FormatDate(Format) + QStringLiteral(")");
    if (HasStart)
        return QStringLiteral(" (Work from ") + FStartDate->FormatDate(Format) + QStringLiteral(")");
    if (HasEnd)
        return QStringLiteral(" (Work up to ") + FEndDate->FormatDate(Format) + QStringLiteral(")");
    return {};
}

QString TExportingPart::DatesAndDefaults(const QString& Format) const
{
    // The fallback format is applied here and not in DateRange, which passes on whatever format it
    // is given, even an empty one.
    QString Range = DateRange(Format.isEmpty() ? QStringLiteral("dd/mm/yy") : Format);
    // The space is added only in front of a range that has text. A part with neither dates nor a
    // default category therefore gives a truly empty string.
    if (!Range.isEmpty())
        Range.prepend(QLatin1Char(' '));
    return Range + DefaultCategoryStr(QString());
}

// Gives the name only where it tells the reader something: it is empty if no name is set, if the
// name is the literal "None", if there is no owner, or if the owner has one category or fewer. The
// result is already escaped for RTF, so callers must not escape it again.
QString TExportingPart::DefaultCategoryEx(const QString& Format) const
{
    TExportingPartOwner* Owner = Schedules();
    if (!Owner || FDefaultCategory.isEmpty() || FDefaultCategory == QLatin1String("None") ||
        Owner->OwnerCategoryCount() <= 1)
        return {};
    return RTFEscape(FDefaultCategory, Format);
}

// Relies on DefaultCategoryEx for all the cases in which nothing should be said. The sentence
// brings its own leading line break, so a part without a default category leaves no empty line
// behind.
QString TExportingPart::DefaultCategoryStr(const QString& Format) const
{
    const QString Name = DefaultCategoryEx(Format);
    if (Name.isEmpty())
        return {};
    return QStringLiteral("\r\nAll work carried out by ") + Name + QStringLiteral(" unless stated otherwise.");
}

// Gives a heading only for a template that splits CLS and IP; a null template gives an empty text.
QString TExportingPart::SpecialCLSIPPartHeading(TExportingTemplate* T) const
{
    if (!T || !kr::exportmodel::TemplateSplitCLSIP(T))
        return {};
    // CLS is tested first and wins if a part has both kinds: CLS disbursements of 50 beside an IP
    // profit of 200 still give "Legal Aid Costs". Profit and disbursements are tested one by one,
    // not as a sum, so amounts of opposite sign cannot cancel out.
    if (!FTotalProfitCLS.IsZero() || !TotalDisbsCLS().IsZero())
        return QStringLiteral("Legal Aid Costs");
    if (!FTotalProfitIP.IsZero() || !TotalDisbsIP().IsZero())
        return QStringLiteral("Inter Partes Costs");
    return {};
}

bool TExportingPart::EvaluateExportCondition(TExportingTemplate* T, const QString& Field)
{
    // Two results come back from the funding test: the return value says whether it knows the
    // field, and Answer holds the outcome. A known condition that is false is therefore final and
    // is not passed on to the base class.
    bool Answer = false;
    if (T && kr::TemplateFundingCondition(T, Field, Answer))
        return Answer;
    return TkrObj::EvaluateExportCondition(T, Field);
}

// Answers a field in three steps: the table of money fields, then the single fields below it, then
// the base class for names not known here. Names are compared exactly, so they must arrive in
// capitals. A field answered here does not reach the base class, even if its answer is empty.
TDataAnswer TExportingPart::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                             const QString& PostText, const QString& Obj,
                                             const QString& Field, const QString& Format)
{
    const int Pad = Padding();
    // The CLS and IP flags of the grand total and of the disbursements are kept apart, because the
    // table has fields for each side as well as for both together.
    const bool GrandCLS = BlankGrandTotalCLS();
    const bool GrandIP = BlankGrandTotalIP();
    const bool DisbsCLS = BlankTotalDisbsCLS();
    const bool DisbsIP = BlankTotalDisbsIP();
    // From here the two sides are joined at once where the table has no one-sided field for the
    // kind.
    const bool Counsel = BlankTotalCounselCLS() || BlankTotalCounselIP();
    const bool Expert = FBlankTotalExpertCLS || FBlankTotalExpertIP;
    const bool Leading = FBlankLeadingCounselCLS || FBlankLeadingCounselIP;
    const bool Junior = FBlankJuniorCounselCLS || FBlankJuniorCounselIP;
    const bool NonCounsel = BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP();
    const bool Other = FBlankOtherDisbsCLS || FBlankOtherDisbsIP;

    struct TMoneyField
    {
        // The field name as the template writes it, in capitals. The first entry with a matching
        // name is used, so a second entry of the same name would have no effect.
        const char* Name;
        // Held as a function so that only the total asked for is worked out, although the whole
        // table is built on each call. The functions refer to this call's object, so they must not
        // be kept after it returns.
        std::function<Currency()> Value;
        // Worked out when the table is built. Fields with NOMARKER in the name carry the same
        // amount as their counterpart but have false here, so they show the figure even if it is
        // incomplete.
        bool Blank;
    };
    // Money fields, with the blank test of each (false: never marked).
    const TMoneyField Fields[] = {
        {"ACTUALPROFIT", [&] { return ActualProfit(); }, false},
        {"ACTUALPROFITCLS", [&] { return FActualProfitCLS; }, false},
        {"ACTUALPROFITIP", [&] { return FActualProfitIP; }, false},
        {"ACTUALPROFITANDDISBS", [&] { return ActualProfit() + TotalDisbs(); }, DisbsCLS || DisbsIP},
        {"ACTUALPROFITANDDISBSCLS", [&] { return TotalDisbsCLS() + FActualProfitCLS; }, DisbsCLS},
        {"ACTUALPROFITANDDISBSIP", [&] { return TotalDisbsIP() + FActualProfitIP; }, DisbsIP},
        {"ACTUALPROFITANDDISBSNOMARKER", [&] { return ActualProfit() + TotalDisbs(); }, false},
        {"ACTUALPROFITVAT", [&] { return ActualProfitVat(); }, false},
        {"ACTUALVAT", [&] { return ActualVatTotal(); }, GrandCLS || GrandIP},
        {"ACTUALVATCLS", [&] { return ActualVatTotalCLS(); }, GrandCLS},
        {"ACTUALVATIP", [&] { return ActualVatTotalIP(); }, GrandIP},
        {"ACTUALVATNOMARKER", [&] { return ActualVatTotal(); }, false},
        {"ACTUALVATNOMARKERCLS", [&] { return ActualVatTotalCLS(); }, false},
        {"ACTUALVATNOMARKERIP", [&] { return ActualVatTotalIP(); }, false},
        {"COUNSELSFAMOUNT", [&] { return FCounselSFAmount; }, false},
        {"COUNSELSFVAT", [&] { return FCounselSFVat; }, false},
        {"GRANDTOTAL", [&] { return GrandTotal(); }, GrandCLS || GrandIP},
        {"LIMITATIONAMOUNTCLS", [&] { return FCLSLimitation->Amount(); }, false},
        {"LIMITATIONAMOUNTIP", [&] { return FIPLimitation->Amount(); }, false},
        {"NETTOTAL", [&] { return NetTotal(); }, false},
        {"PROFITVAT", [&] { return FProfitVat; }, false},
        {"TOTALCOUNSEL", [&] { return TotalCounsel(); }, Counsel},
        {"TOTALCOUNSELVAT", [&] { return TotalCounselVat(); }, Counsel},
        {"TOTALDISBS", [&] { return TotalDisbs(); }, DisbsCLS || DisbsIP},
        {"TOTALDISBSCLS", [&] { return TotalDisbsCLS(); }, DisbsCLS},
        {"TOTALDISBSIP", [&] { return TotalDisbsIP(); }, DisbsIP},
        {"TOTALDISBSNOMARKER", [&] { return TotalDisbs(); }, false},
        {"TOTALDISBSNOMARKERCLS", [&] { return TotalDisbsCLS(); }, false},
        {"TOTALDISBSNOMARKERIP", [&] { return TotalDisbsIP(); }, false},
        {"TOTALDISBSVAT", [&] { return TotalDisbsVat(); }, DisbsCLS || DisbsIP},
        {"TOTALEXPERT", [&] { return TotalExpert(); }, Expert},
        {"TOTALEXPERTVAT", [&] { return TotalExpertVat(); }, Expert},
        {"TOTALLEADINGCOUNSEL", [&] { return TotalLeadingCounsel(); }, Leading},
        {"TOTALLEADINGCOUNSELVAT", [&] { return TotalLeadingCounselVat(); }, Leading},
        {"TOTALNONCOUNSELDISBS", [&] { return TotalNonCounselDisbs(); }, NonCounsel},
        {"TOTALNONCOUNSELDISBSVAT", [&] { return TotalNonCounselDisbsVat(); }, NonCounsel},
        {"TOTALJUNIORCOUNSEL", [&] { return TotalJuniorCounsel(); }, Junior},
        {"TOTALJUNIORCOUNSELVAT", [&] { return TotalJuniorCounselVat(); }, Junior},
        {"TOTALOTHERDISBS", [&] { return TotalOtherDisbs(); }, Other},
        {"TOTALOTHERDISBSVAT", [&] { return TotalOtherDisbsVat(); }, Other},
        {"TOTALPROFIT", [&] { return TotalProfit(); }, false},
        {"TOTALPROFITCLS", [&] { return FTotalProfitCLS; }, false},
        {"TOTALPROFITIP", [&] { return FTotalProfitIP; }, false},
        {"TOTALPROFITANDDISBS", [&] { return TotalProfit() + TotalDisbs(); }, DisbsCLS || DisbsIP},
        {"TOTALPROFITANDDISBSCLS", [&] { return TotalDisbsCLS() + FTotalProfitCLS; }, DisbsCLS},
        {"TOTALPROFITANDDISBSIP", [&] { return TotalDisbsIP() + FTotalProfitIP; }, DisbsIP},
        {"TOTALPROFITANDCOUNSEL", [&] { return TotalProfit() + TotalCounsel(); }, DisbsCLS || DisbsIP},
        {"TOTALPROFITANDCOUNSELCLS", [&] { return TotalCounselCLS() + FTotalProfitCLS; }, DisbsCLS},
        {"TOTALPROFITANDCOUNSELIP", [&] { return TotalCounselIP() + FTotalProfitIP; }, DisbsIP},
        {"TOTALPROFITANDCOUNSELVAT", [&] { return TotalProfitVat() + TotalCounselVat(); }, DisbsCLS || DisbsIP},
        {"TOTALPROFITVAT", [&] { return TotalProfitVat(); }, false},
        {"TOTALVAT", [&] { return VatTotal(); }, GrandCLS || GrandIP},
        {"TOTALVATCLS", [&] { return VatTotalCLS(); }, GrandCLS},
        {"TOTALVATIP", [&] { return VatTotalIP(); }, GrandIP},
        {"TOTALVATNOMARKER", [&] { return VatTotal(); }, false},
        {"TOTALVATNOMARKERCLS", [&] { return VatTotalCLS(); }, false},
        {"TOTALVATNOMARKERIP", [&] { return VatTotalIP(); }, false},
        {"VATTOTAL", [&] { return VatTotal(); }, false},
    };
    // All money fields leave through MarkedStrF, so the mark, the template's format and the
    // padding apply in the same way to each. A zero is formatted and not left out.
    for (const TMoneyField& F : Fields)
        if (Field == QLatin1String(F.Name))
            return TDataAnswer::RTF(MarkedStrF(F.Value(), F.Blank, Format, Pad));

    using L = QLatin1String;
    // Text that goes out as an RTF answer has to be escaped first, or braces and backslashes in it
    // would be read as RTF control characters. The date range below is treated alike, because its
    // format comes from the template.
    if (Field == L("ADDITIONALDESCRIPTION"))
        return TDataAnswer::RTF(RTFEscape(AdditionalDescription()));
    if (Field == L("DATERANGE"))
        return TDataAnswer::RTF(RTFEscape(DateRange(Format)));
    // Not escaped here, because DefaultCategoryEx has already done it for the name in both of
    // these fields. Escaping twice would print the escape characters.
    if (Field == L("DEFAULTCATEGORYDESC"))
        return TDataAnswer::RTF(DefaultCategoryStr(Format));
    if (Field == L("DEFAULTCATEGORYNAME"))
        return TDataAnswer::RTF(DefaultCategoryEx(Format));
    // Handed over as a plain answer, without the RTF escaping used above; the template's format
    // plays no part in it.
    if (Field == L("DESCRIPTION"))
        return TDataAnswer::Plain(FDescription);
    // Reads the same Amount as LIMITATIONAMOUNTCLS in the table, but formats it as a plain number
    // and not as money. The IP field below does the same for its own limitation.
    if (Field == L("LIMITATIONPERCENTAGECLS"))
        return TDataAnswer::RTF(FormatNumberPattern(FCLSLimitation->Amount(), Format));
    if (Field == L("LIMITATIONPERCENTAGEIP"))
        return TDataAnswer::RTF(FormatNumberPattern(FIPLimitation->Amount(), Format));
    if (Field == L("PARTENHJUSTIFICATION"))
        return TDataAnswer::Plain(PartEnhJustification());
    if (Field == L("PARTNARRATIVE"))
        return TDataAnswer::Plain(PartNarrative());
    // Gives the number without the word "Part" and without the test for zero in PartNoStr, so a
    // part without a number is formatted like any other value.
    if (Field == L("PARTNO"))
        return TDataAnswer::RTF(FormatIntegerPattern(FPartNo, Format));
    if (Field == L("PHASE"))
        return TDataAnswer::Plain(PhaseStr());
    // The template is passed on because the heading depends on whether it splits CLS and IP. With
    // no template the answer is an empty text.
    if (Field == L("SPECIALCLSIPPARTHEADING"))
        return TDataAnswer::Plain(SpecialCLSIPPartHeading(T));
    if (Field == L("VATRATE")) {
        // The markers are no rates: several rates print "Various", none nothing.
        if (FVatRate == kr::exportmodel::VatRateVarious)
            return TDataAnswer::Plain(QStringLiteral("Various"));
        // The empty answer ends the search here, so the base class is not asked about a rate that
        // is not set. Both markers have to be caught before the formatter, which would print them
        // as if they were real rates.
        if (FVatRate == kr::exportmodel::VatRateNotSet)
            return {};
        return TDataAnswer::RTF(FormatNumberPattern(FVatRate, Format));
    }
    // PreText, PostText and Obj are not used above; they are passed on unchanged for the base
    // class.
    return TkrObj::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}
