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
#include "export/model/templatequeries.h"

#include <functional>


QString TExportingPart::MoneyStr(Currency Value) const
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QString(), 0);
}

QString TExportingPart::MarkedStr(Currency Value, bool Blank) const
{
    TExportingDocument* Doc = ExportingDocument();
    if (Blank && Doc && Doc->BlankDisbMark())
        return kr::exportmodel::BlankDisbMarkText;
    return MoneyStr(Value);
}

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
    if (FVatRate == kr::exportmodel::VatRateNotSet || FVatRate.IsZero())
        return {};
    return FormatMoneyPattern(FVatRate, QString(), 0);
}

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

QString TExportingPart::ActualProfitStrEx() const { return MoneyStr(ActualProfit()); }

QString TExportingPart::TotalProfitStrEx() const { return MoneyStr(TotalProfit()); }

QString TExportingPart::PartNoStr() const
{
    return FPartNo > 0 ? QStringLiteral("Part ") + QString::number(FPartNo) : QString();
}

QString TExportingPart::PhaseStr() const
{
    return kr::PhaseStr(FPhase, WorkUI->CodingBill(), kr::ptaCurrentMode, true);
}

QString TExportingPart::DateRange(const QString& Format) const
{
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
    QString Range = DateRange(Format.isEmpty() ? QStringLiteral("dd/mm/yy") : Format);
    if (!Range.isEmpty())
        Range.prepend(QLatin1Char(' '));
    return Range + DefaultCategoryStr(QString());
}

QString TExportingPart::DefaultCategoryEx(const QString& Format) const
{
    TExportingPartOwner* Owner = Schedules();
    if (!Owner || FDefaultCategory.isEmpty() || FDefaultCategory == QLatin1String("None") ||
        Owner->OwnerCategoryCount() <= 1)
        return {};
    return RTFEscape(FDefaultCategory, Format);
}

QString TExportingPart::DefaultCategoryStr(const QString& Format) const
{
    const QString Name = DefaultCategoryEx(Format);
    if (Name.isEmpty())
        return {};
    return QStringLiteral("\r\nAll work carried out by ") + Name + QStringLiteral(" unless stated otherwise.");
}

QString TExportingPart::SpecialCLSIPPartHeading(TExportingTemplate* T) const
{
    if (!T || !kr::exportmodel::TemplateSplitCLSIP(T))
        return {};
    if (!FTotalProfitCLS.IsZero() || !TotalDisbsCLS().IsZero())
        return QStringLiteral("Legal Aid Costs");
    if (!FTotalProfitIP.IsZero() || !TotalDisbsIP().IsZero())
        return QStringLiteral("Inter Partes Costs");
    return {};
}

bool TExportingPart::EvaluateExportCondition(TExportingTemplate* T, const QString& Field)
{
    bool Answer = false;
    if (T && kr::exportmodel::TemplateFundingCondition(T, Field, Answer))
        return Answer;
    return TkrObj::EvaluateExportCondition(T, Field);
}

TDataAnswer TExportingPart::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                             const QString& PostText, const QString& Obj,
                                             const QString& Field, const QString& Format)
{
    const int Pad = Padding();
    const bool GrandCLS = BlankGrandTotalCLS();
    const bool GrandIP = BlankGrandTotalIP();
    const bool DisbsCLS = BlankTotalDisbsCLS();
    const bool DisbsIP = BlankTotalDisbsIP();
    const bool Counsel = BlankTotalCounselCLS() || BlankTotalCounselIP();
    const bool Expert = FBlankTotalExpertCLS || FBlankTotalExpertIP;
    const bool Leading = FBlankLeadingCounselCLS || FBlankLeadingCounselIP;
    const bool Junior = FBlankJuniorCounselCLS || FBlankJuniorCounselIP;
    const bool NonCounsel = BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP();
    const bool Other = FBlankOtherDisbsCLS || FBlankOtherDisbsIP;

    struct TMoneyField
    {
        const char* Name;
        std::function<Currency()> Value;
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
    for (const TMoneyField& F : Fields)
        if (Field == QLatin1String(F.Name))
            return TDataAnswer::RTF(MarkedStrF(F.Value(), F.Blank, Format, Pad));

    using L = QLatin1String;
    if (Field == L("ADDITIONALDESCRIPTION"))
        return TDataAnswer::RTF(RTFEscape(AdditionalDescription()));
    if (Field == L("DATERANGE"))
        return TDataAnswer::RTF(RTFEscape(DateRange(Format)));
    if (Field == L("DEFAULTCATEGORYDESC"))
        return TDataAnswer::RTF(DefaultCategoryStr(Format));
    if (Field == L("DEFAULTCATEGORYNAME"))
        return TDataAnswer::RTF(DefaultCategoryEx(Format));
    if (Field == L("DESCRIPTION"))
        return TDataAnswer::Plain(FDescription);
    if (Field == L("LIMITATIONPERCENTAGECLS"))
        return TDataAnswer::RTF(FormatNumberPattern(FCLSLimitation->Amount(), Format));
    if (Field == L("LIMITATIONPERCENTAGEIP"))
        return TDataAnswer::RTF(FormatNumberPattern(FIPLimitation->Amount(), Format));
    if (Field == L("PARTENHJUSTIFICATION"))
        return TDataAnswer::Plain(PartEnhJustification());
    if (Field == L("PARTNARRATIVE"))
        return TDataAnswer::Plain(PartNarrative());
    if (Field == L("PARTNO"))
        return TDataAnswer::RTF(FormatIntegerPattern(FPartNo, Format));
    if (Field == L("PHASE"))
        return TDataAnswer::Plain(PhaseStr());
    if (Field == L("SPECIALCLSIPPARTHEADING"))
        return TDataAnswer::Plain(SpecialCLSIPPartHeading(T));
    if (Field == L("VATRATE")) {
        // The markers are no rates: several rates print "Various", none nothing.
        if (FVatRate == kr::exportmodel::VatRateVarious)
            return TDataAnswer::Plain(QStringLiteral("Various"));
        if (FVatRate == kr::exportmodel::VatRateNotSet)
            return {};
        return TDataAnswer::RTF(FormatNumberPattern(FVatRate, Format));
    }
    return TkrObj::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}
