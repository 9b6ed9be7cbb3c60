// The schedules' texts, template fields and the exported totals file.

#include "export/model/exportingschedules.h"

#include "core/framework/appnames.h"
#include "core/framework/filesystem.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/karvell.h"
#include "core/framework/krxml.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "export/model/casenumber.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingtemplate.h"

#include <pugixml.hpp>

#include <functional>
#include <unordered_map>

namespace {

// The text printed in place of an amount when a blank has to show. MarkedMoney returns it whole,
// leading spaces included, so the caller's format and padding play no part in it.
const QString SchBlankMark = QStringLiteral("  x");

// Formats with an empty pattern and no padding and never looks at the blank tests, so the plain
// Str texts below show a figure even where the matching StrF text would show the mark.
QString SchPlainMoney(Currency Amount) { return FormatMoneyPattern(Amount, QString(), 0); }

// One field of the schedules' template table.
struct SchTScheduleField
{
    // Asked anew at each translation, so a field shows the schedules' figures of that moment; the
    // table itself holds no amounts.
    std::function<Currency(const TExportingSchedules&)> Value;
    // Only half of the condition: the mark prints when this is true and the document also asks for
    // marks.
    std::function<bool(const TExportingSchedules&)> Blank; // empty: never
    // Chooses whether TranslateDataObj hands the object's Padding() to the formatter or zero. It
    // has no effect when the mark is printed.
    bool Padded;
};

using TSch = TExportingSchedules;

// The table is built on the first call and shared by every later one, which C++ makes a once-only
// step even between threads. Its rows take the schedules as an argument, so one table serves every
// TExportingSchedules object; nothing of a particular object may be captured in a row.
const std::unordered_map<QString, SchTScheduleField>& SchScheduleFields()
{
    // Every name the templates may ask, spelt exactly; NOMARKER names never
    // print the blank mark.
    static const std::unordered_map<QString, SchTScheduleField> Fields = [] {
        std::unordered_map<QString, SchTScheduleField> F;
        // Wraps one row. emplace keeps the entry already there when a name comes twice, so a
        // second Add with the same name would be dropped without a word. Names go through
        // fromLatin1 and so must stay within that character set.
        auto Add = [&F](const char* Name, auto Value, auto Blank, bool Padded) {
            F.emplace(QString::fromLatin1(Name), SchTScheduleField{Value, Blank, Padded});
        };
        // An empty function stands for no blank test. It is passed with its own type, so the copy
        // in the row is empty too and the check in TranslateDataObj sees it.
        const std::function<bool(const TSch&)> Never;
        // A combined figure counts as blank as soon as either its CLS or its IP side is: with the
        // CLS side complete and the IP side blank, TOTALDISBS prints the mark, while
        // TOTALDISBSCLS, which tests one side, still prints its amount.
        auto BlankDisbs = [](const TSch& s) { return s.BlankTotalDisbsCLS() || s.BlankTotalDisbsIP(); };
        auto BlankGrand = [](const TSch& s) { return s.BlankGrandTotalCLS() || s.BlankGrandTotalIP(); };
        auto BlankCounsel = [](const TSch& s) { return s.BlankTotalCounselCLS() || s.BlankTotalCounselIP(); };
        auto BlankExpert = [](const TSch& s) { return s.BlankTotalExpertCLS() || s.BlankTotalExpertIP(); };
        auto BlankLeading = [](const TSch& s) { return s.BlankLeadingCounselCLS() || s.BlankLeadingCounselIP(); };
        auto BlankJunior = [](const TSch& s) { return s.BlankJuniorCounselCLS() || s.BlankJuniorCounselIP(); };
        auto BlankNonCounsel = [](const TSch& s) { return s.BlankNonCounselDisbsCLS() || s.BlankNonCounselDisbsIP(); };
        auto BlankOther = [](const TSch& s) { return s.BlankOtherDisbsCLS() || s.BlankOtherDisbsIP(); };
        // Shared by the marked and the NOMARKER row, so that both names give the same sum and
        // differ only in the blank test.
        auto ProfitAndDisbs = [](const TSch& s) { return s.ActualProfit() + s.TotalDisbs(); };
        auto ProfitAndDisbsSch = [](const TSch& s) { return s.ActualProfitCLSSch() + s.TotalDisbsCLSSch(); };

        // The profit rows take Never: the blank tests concern disbursements and the totals that
        // contain them, and a profit figure prints as it stands.
        Add("ACTUALPROFIT", [](const TSch& s) { return s.ActualProfit(); }, Never, false);
        Add("ACTUALPROFITCLS", [](const TSch& s) { return s.ActualProfitCLS(); }, Never, false);
        Add("ACTUALPROFITCLSSCH", [](const TSch& s) { return s.ActualProfitCLSSch(); }, Never, false);
        Add("ACTUALPROFITIP", [](const TSch& s) { return s.ActualProfitIP(); }, Never, false);
        Add("ACTUALPROFITIPVAT", [](const TSch& s) { return s.ActualProfitIPVat(); }, Never, false);
        // Profit has no blank test of its own here, so the sum is blank exactly when its
        // disbursements are. With a profit of 500.00 and a blank disbursement the marked field
        // prints the mark, and ACTUALPROFITANDDISBSNOMARKER prints 500.00 plus whatever the
        // disbursements add up to.
        Add("ACTUALPROFITANDDISBS", ProfitAndDisbs, BlankDisbs, true);
        Add("ACTUALPROFITANDDISBSCLSSCH", ProfitAndDisbsSch, [](const TSch& s) { return s.BlankCLSSchTotalDisbs(); },
            true);
        Add("ACTUALPROFITANDDISBSNOMARKER", ProfitAndDisbs, Never, true);
        Add("ACTUALPROFITANDDISBSNOMARKERCLSSCH", ProfitAndDisbsSch, Never, true);
        Add("ACTUALPROFITVAT", [](const TSch& s) { return s.ActualProfitVat(); }, Never, false);
        Add("ACTUALPROFITVATCLSSCH", [](const TSch& s) { return s.ActualProfitVatCLSSch(); }, Never, false);
        // Has a blank test of its own, apart from the one for the disbursements, and shares it
        // with TOTALVAT below, so these two are marked together.
        Add("GRANDTOTAL", [](const TSch& s) { return s.GrandTotal(); }, BlankGrand, true);
        Add("GRANDTOTALCLS", [](const TSch& s) { return s.GrandTotalCLS(); }, Never, false);
        Add("GRANDTOTALCLSSCH", [](const TSch& s) { return s.GrandTotalCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchGrandTotal(); }, true);
        Add("GRANDTOTALIP", [](const TSch& s) { return s.GrandTotalIP(); }, Never, false);
        // The same figure as GRANDTOTAL, but TranslateDataObj neither marks it nor gives it
        // padding.
        Add("GRANDTOTALNOMARKER", [](const TSch& s) { return s.GrandTotal(); }, Never, false);
        Add("GRANDTOTALNOMARKERCLSSCH", [](const TSch& s) { return s.GrandTotalCLSSch(); }, Never, false);
        Add("NETTOTAL", [](const TSch& s) { return s.NetTotal(); }, Never, false);
        Add("TOTALCOUNSEL", [](const TSch& s) { return s.TotalCounsel(); }, BlankCounsel, true);
        Add("TOTALCOUNSELCLSSCH", [](const TSch& s) { return s.TotalCounselCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalCounsel(); }, true);
        Add("TOTALCOUNSELNOMARKER", [](const TSch& s) { return s.TotalCounsel(); }, Never, false);
        Add("TOTALCOUNSELNOMARKERCLSSCH", [](const TSch& s) { return s.TotalCounselCLSSch(); }, Never, false);
        // The VAT rows borrow the test of their net figure: a counsel fee not yet known leaves its
        // VAT unknown too, so TOTALCOUNSEL and TOTALCOUNSELVAT turn to the mark together.
        Add("TOTALCOUNSELVAT", [](const TSch& s) { return s.TotalCounselVat(); }, BlankCounsel, true);
        Add("TOTALCOUNSELVATCLSSCH", [](const TSch& s) { return s.TotalCounselVatCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalCounsel(); }, true);
        Add("TOTALCOUNSELVATNOMARKER", [](const TSch& s) { return s.TotalCounselVat(); }, Never, false);
        Add("TOTALCOUNSELVATNOMARKERCLSSCH", [](const TSch& s) { return s.TotalCounselVatCLSSch(); }, Never, false);
        Add("TOTALDISBS", [](const TSch& s) { return s.TotalDisbs(); }, BlankDisbs, true);
        // One-sided rows test just their own side, which lets a template print the known side
        // beside a marked one.
        Add("TOTALDISBSCLS", [](const TSch& s) { return s.TotalDisbsCLS(); },
            [](const TSch& s) { return s.BlankTotalDisbsCLS(); }, true);
        Add("TOTALDISBSCLSSCH", [](const TSch& s) { return s.TotalDisbsCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalDisbs(); }, true);
        Add("TOTALDISBSIP", [](const TSch& s) { return s.TotalDisbsIP(); },
            [](const TSch& s) { return s.BlankTotalDisbsIP(); }, true);
        Add("TOTALDISBSNOMARKER", [](const TSch& s) { return s.TotalDisbs(); }, Never, true);
        Add("TOTALDISBSNOMARKERCLS", [](const TSch& s) { return s.TotalDisbsCLS(); }, Never, true);
        Add("TOTALDISBSNOMARKERCLSSCH", [](const TSch& s) { return s.TotalDisbsCLSSch(); }, Never, true);
        Add("TOTALDISBSNOMARKERIP", [](const TSch& s) { return s.TotalDisbsIP(); }, Never, true);
        Add("TOTALDISBSVAT", [](const TSch& s) { return s.TotalDisbsVat(); }, BlankDisbs, true);
        Add("TOTALDISBSVATCLSSCH", [](const TSch& s) { return s.TOtalDisbsVatCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalDisbs(); }, true);
        Add("TOTALEXPERT", [](const TSch& s) { return s.TotalExpert(); }, BlankExpert, true);
        Add("TOTALEXPERTNOMARKER", [](const TSch& s) { return s.TotalExpert(); }, Never, true);
        Add("TOTALEXPERTCLSSCH", [](const TSch& s) { return s.TotalExpertCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalExpert(); }, true);
        Add("TOTALEXPERTVAT", [](const TSch& s) { return s.TotalExpertVat(); }, BlankExpert, true);
        Add("TOTALEXPERTVATNOMARKER", [](const TSch& s) { return s.TotalExpertVat(); }, Never, true);
        Add("TOTALEXPERTVATCLSSCH", [](const TSch& s) { return s.TotalExpertVatCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalExpert(); }, true);
        Add("TOTALLEADINGCOUNSEL", [](const TSch& s) { return s.TotalLeadingCounsel(); }, BlankLeading, true);
        Add("TOTALLEADINGCOUNSELCLSSCH", [](const TSch& s) { return s.TotalLeadingCounselCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchLeadingCounsel(); }, true);
        Add("TOTALLEADINGCOUNSELVAT", [](const TSch& s) { return s.TotalLeadingCounselVat(); }, BlankLeading, true);
        Add("TOTALLEADINGCOUNSELVATCLSSCH", [](const TSch& s) { return s.TotalLeadingCounselVatCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchLeadingCounsel(); }, true);
        Add("TOTALNONCOUNSELDISBS", [](const TSch& s) { return s.TotalNonCounselDisbs(); }, BlankNonCounsel, true);
        Add("TOTALNONCOUNSELDISBSCLSSCH", [](const TSch& s) { return s.TotalNonCounselDisbsCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchNonCounselDisbs(); }, true);
        Add("TOTALNONCOUNSELDISBSNOMARKER", [](const TSch& s) { return s.TotalNonCounselDisbs(); }, Never, false);
        Add("TOTALNONCOUNSELDISBSNOMARKERCLSSCH", [](const TSch& s) { return s.TotalNonCounselDisbsCLSSch(); },
            Never, false);
        Add("TOTALNONCOUNSELDISBSVAT", [](const TSch& s) { return s.TotalNonCounselDisbsVat(); }, BlankNonCounsel,
            true);
        Add("TOTALNONCOUNSELDISBSVATCLSSCH", [](const TSch& s) { return s.TotalNonCounselDisbsVatCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchNonCounselDisbs(); }, true);
        Add("TOTALNONCOUNSELDISBSVATNOMARKER", [](const TSch& s) { return s.TotalNonCounselDisbsVat(); }, Never,
            false);
        Add("TOTALNONCOUNSELDISBSVATNOMARKERCLSSCH",
            [](const TSch& s) { return s.TotalNonCounselDisbsVatCLSSch(); }, Never, false);
        Add("TOTALJUNIORCOUNSEL", [](const TSch& s) { return s.TotalJuniorCounsel(); }, BlankJunior, true);
        Add("TOTALJUNIORCOUNSELCLSSCH", [](const TSch& s) { return s.TotalJuniorCounselCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchJuniorCounsel(); }, true);
        Add("TOTALJUNIORCOUNSELVAT", [](const TSch& s) { return s.TotalJuniorCounselVat(); }, BlankJunior, true);
        Add("TOTALOTHERDISBS", [](const TSch& s) { return s.TotalOtherDisbs(); }, BlankOther, true);
        Add("TOTALOTHERDISBSNOMARKER", [](const TSch& s) { return s.TotalOtherDisbs(); }, Never, true);
        Add("TOTALOTHERDISBSCLSSCH", [](const TSch& s) { return s.TotalOtherDisbsCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchOtherDisbs(); }, true);
        Add("TOTALOTHERDISBSVAT", [](const TSch& s) { return s.TotalOtherDisbsVat(); }, BlankOther, true);
        Add("TOTALOTHERDISBSVATNOMARKER", [](const TSch& s) { return s.TotalOtherDisbsVat(); }, Never, true);
        Add("TOTALOTHERDISBSVATCLSSCH", [](const TSch& s) { return s.TotalOtherDisbsVatCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchOtherDisbs(); }, true);
        Add("TOTALPROFIT", [](const TSch& s) { return s.TotalProfit(); }, Never, false);
        Add("TOTALPROFITCLSSCH", [](const TSch& s) { return s.TotalProfitCLSSch(); }, Never, false);
        Add("TOTALPROFITVAT", [](const TSch& s) { return s.TotalProfitVat(); }, Never, false);
        Add("TOTALPROFITVATCLSSCH", [](const TSch& s) { return s.TotalProfitVatCLSSch(); }, Never, false);
        Add("TOTALVAT", [](const TSch& s) { return s.VatTotal(); }, BlankGrand, true);
        // The VAT of one side goes by that side's disbursement test, unlike TOTALVAT, which goes
        // by the grand total's. VatTotalCLSStrF and VatTotalStrF below make the same distinction.
        Add("TOTALVATCLS", [](const TSch& s) { return s.VatTotalCLS(); },
            [](const TSch& s) { return s.BlankTotalDisbsCLS(); }, true);
        Add("TOTALVATCLSSCH", [](const TSch& s) { return s.VatTotalCLSSch(); },
            [](const TSch& s) { return s.BlankCLSSchTotalDisbs(); }, true);
        Add("TOTALVATIP", [](const TSch& s) { return s.VatTotalIP(); },
            [](const TSch& s) { return s.BlankTotalDisbsIP(); }, true);
        Add("TOTALVATNOMARKER", [](const TSch& s) { return s.VatTotal(); }, Never, true);
        Add("TOTALVATNOMARKERCLS", [](const TSch& s) { return s.VatTotalCLS(); }, Never, true);
        Add("TOTALVATNOMARKERCLSSCH", [](const TSch& s) { return s.VatTotalCLSSch(); }, Never, true);
        Add("TOTALVATNOMARKERIP", [](const TSch& s) { return s.VatTotalIP(); }, Never, true);
        // Another name for the figure of TOTALVAT, but without mark and without padding;
        // TOTALVATNOMARKER is the form that drops the mark and keeps the padding.
        Add("VATTOTAL", [](const TSch& s) { return s.VatTotal(); }, Never, false);
        return F;
    }();
    return Fields;
}

// The named totals of the exported totals file, in their order; the second
// group of each kind only with both funding kinds.
struct SchTNamedTotal
{
    // Becomes the element name in the exported file, so it must be a legal XML name; changing one
    // changes the file's format.
    const char* Name;
    // A pointer to a const method without arguments, called on the schedules being saved; a total
    // that needs an argument or changes the object cannot be listed.
    Currency (TSch::*Value)() const;
    // True for the rows that give one side of a total; WriteNamedTotals leaves them out unless
    // both IP and CLS are asked for.
    bool BothOnly;
};

// Row order is element order in the file. For the two feed kinds that TotalsSchemaFile names, the
// result is checked against a schema before saving, so a row added, moved or renamed here may need
// the schema to follow, or the save is refused.
constexpr SchTNamedTotal SchNamedTotals[] = {
    {"TotalCDFees", &TSch::TotalCDFees, false},
    {"ProfitForCDFees", &TSch::TotalProfitForCDFees, false},
    {"RecordedProfitNet", &TSch::TotalProfit, false},
    {"RecordedProfitVat", &TSch::TotalProfitVat, false},
    {"RecordedProfitIPNet", &TSch::TotalProfitIP, true},
    {"RecordedProfitIPVat", &TSch::TotalProfitIPVat, true},
    {"RecordedProfitCLSNet", &TSch::TotalProfitCLS, true},
    {"RecordedProfitCLSVat", &TSch::TotalProfitCLSVat, true},
    {"ActualProfitNet", &TSch::ActualProfit, false},
    {"ActualProfitVat", &TSch::ActualProfitVat, false},
    {"ActualProfitIPNet", &TSch::ActualProfitIP, true},
    {"ActualProfitIPVat", &TSch::ActualProfitIPVat, true},
    {"ActualProfitCLSNet", &TSch::ActualProfitCLS, true},
    {"ActualProfitCLSVat", &TSch::ActualProfitCLSVat, true},
    {"TotalCounselNet", &TSch::TotalCounsel, false},
    {"TotalCounselVat", &TSch::TotalCounselVat, false},
    {"TotalCounselIPNet", &TSch::TotalCounselIP, true},
    {"TotalCounselIPVat", &TSch::TotalCounselVatIP, true},
    {"TotalCounselCLSNet", &TSch::TotalCounselCLS, true},
    {"TotalCounselCLSVat", &TSch::TotalCounselVatCLS, true},
    {"TotalLeadingCounselNet", &TSch::TotalLeadingCounsel, false},
    {"TotalLeadingCounselVat", &TSch::TotalLeadingCounselVat, false},
    {"TotalLeadingCounselIPNet", &TSch::TotalLeadingCounselIP, true},
    {"TotalLeadingCounselIPVat", &TSch::TotalLeadingCounselIPVat, true},
    {"TotalLeadingCounselCLSNet", &TSch::TotalLeadingCounselCLS, true},
    {"TotalLeadingCounselCLSVat", &TSch::TotalLeadingCounselCLSVat, true},
    {"TotalJuniorCounselNet", &TSch::TotalJuniorCounsel, false},
    {"TotalJuniorCounselVat", &TSch::TotalJuniorCounselVat, false},
    {"TotalJuniorCounselIPNet", &TSch::TotalJuniorCounselIP, true},
    {"TotalJuniorCounselIPVat", &TSch::TotalJuniorCounselIPVat, true},
    {"TotalJuniorCounselCLSNet", &TSch::TotalJuniorCounselCLS, true},
    {"TotalJuniorCounselCLSVat", &TSch::TotalJuniorCounselCLSVat, true},
    {"TotalExpertNet", &TSch::TotalExpert, false},
    {"TotalExpertVat", &TSch::TotalExpertVat, false},
    {"TotalExpertIPNet", &TSch::TotalExpertIP, true},
    {"TotalExpertIPVat", &TSch::TotalExpertIPVat, true},
    {"TotalExpertCLSNet", &TSch::TotalExpertCLS, true},
    {"TotalExpertCLSVat", &TSch::TotalExpertCLSVat, true},
    {"TotalOtherDisbsNet", &TSch::TotalOtherDisbs, false},
    {"TotalOtherDisbsVat", &TSch::TotalOtherDisbsVat, false},
    {"TotalOtherDisbsIPNet", &TSch::TotalOtherDisbsIP, true},
    {"TotalOtherDisbsIPVat", &TSch::TotalOtherDisbsIPVat, true},
    {"TotalOtherDisbsCLSNet", &TSch::TotalOtherDisbsCLS, true},
    {"TotalOtherDisbsCLSVat", &TSch::TotalOtherDisbsCLSVat, true},
};

} // namespace

// Texts

bool TExportingSchedules::MarksBlanks() const
{
    // Schedules without a document answer false, so their texts show amounts and no marks.
    const TExportingDocument* D = Document();
    return D && D->BlankDisbMark();
}

// Every StrF text and every field of the table ends here, so the choice between mark and amount is
// made in one place. Both conditions are needed: a blank figure in a document that does not ask
// for marks is printed as the amount it has. The caller has already worked out Amount, even when
// the mark replaces it.
QString TExportingSchedules::MarkedMoney(Currency Amount, bool Blank, const QString& Format, int Padding) const
{
    if (Blank && MarksBlanks())
        return SchBlankMark;
    return FormatMoneyPattern(Amount, Format, Padding);
}

// The template argument is unused; Format and Padding are passed on as the caller gave them. A
// field of the table gets Padding() or zero by its Padded flag, whereas the StrF texts leave the
// padding to whoever calls them.
QString TExportingSchedules::ActualProfitAndDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(ActualProfit() + TotalDisbs(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}

// The CLSSch texts have a single blank test where the combined ones join two, CLS or IP.
QString TExportingSchedules::ActualProfitAndDisbsCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(ActualProfitCLSSch() + TotalDisbsCLSSch(), BlankCLSSchTotalDisbs(), Format, Padding);
}

// Amount and blank test are those of TOTALLEADINGCOUNSEL in the field table; a change to one has
// to be made in the other, or the same total prints differently by the two routes.
QString TExportingSchedules::LeadingCounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalLeadingCounsel(), BlankLeadingCounselCLS() || BlankLeadingCounselIP(), Format, Padding);
}

QString TExportingSchedules::LeadingCounselCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalLeadingCounselCLSSch(), BlankCLSSchLeadingCounsel(), Format, Padding);
}

// The test is that of the net fee, so fee and VAT turn to the mark together.
QString TExportingSchedules::LeadingCounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalLeadingCounselVat(), BlankLeadingCounselCLS() || BlankLeadingCounselIP(), Format, Padding);
}

QString TExportingSchedules::LeadingCounselVatCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalLeadingCounselVatCLSSch(), BlankCLSSchLeadingCounsel(), Format, Padding);
}

QString TExportingSchedules::JuniorCounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalJuniorCounsel(), BlankJuniorCounselCLS() || BlankJuniorCounselIP(), Format, Padding);
}

QString TExportingSchedules::JuniorCounselCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalJuniorCounselCLSSch(), BlankCLSSchJuniorCounsel(), Format, Padding);
}

QString TExportingSchedules::JuniorCounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalJuniorCounselVat(), BlankJuniorCounselCLS() || BlankJuniorCounselIP(), Format, Padding);
}

// Asks the pair of tests for all counsel, not the leading and junior pairs used above.
QString TExportingSchedules::CounselStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalCounsel(), BlankTotalCounselCLS() || BlankTotalCounselIP(), Format, Padding);
}

QString TExportingSchedules::CounselCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalCounselCLSSch(), BlankCLSSchTotalCounsel(), Format, Padding);
}

QString TExportingSchedules::CounselVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalCounselVat(), BlankTotalCounselCLS() || BlankTotalCounselIP(), Format, Padding);
}

QString TExportingSchedules::CounselVatCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalCounselVatCLSSch(), BlankCLSSchTotalCounsel(), Format, Padding);
}

QString TExportingSchedules::ExpertStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalExpert(), BlankTotalExpertCLS() || BlankTotalExpertIP(), Format, Padding);
}

QString TExportingSchedules::ExpertCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalExpertCLSSch(), BlankCLSSchTotalExpert(), Format, Padding);
}

QString TExportingSchedules::ExpertVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalExpertVat(), BlankTotalExpertCLS() || BlankTotalExpertIP(), Format, Padding);
}

QString TExportingSchedules::ExpertVatCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalExpertVatCLSSch(), BlankCLSSchTotalExpert(), Format, Padding);
}

QString TExportingSchedules::OtherDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalOtherDisbs(), BlankOtherDisbsCLS() || BlankOtherDisbsIP(), Format, Padding);
}

QString TExportingSchedules::OtherDisbsCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalOtherDisbsCLSSch(), BlankCLSSchOtherDisbs(), Format, Padding);
}

QString TExportingSchedules::OtherDisbsVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalOtherDisbsVat(), BlankOtherDisbsCLS() || BlankOtherDisbsIP(), Format, Padding);
}

QString TExportingSchedules::OtherDisbsVatCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalOtherDisbsVatCLSSch(), BlankCLSSchOtherDisbs(), Format, Padding);
}

QString TExportingSchedules::NonCounselDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalNonCounselDisbs(), BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP(), Format, Padding);
}

QString TExportingSchedules::NonCounselDisbsCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalNonCounselDisbsCLSSch(), BlankCLSSchNonCounselDisbs(), Format, Padding);
}

QString TExportingSchedules::NonCounselDisbsVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalNonCounselDisbsVat(), BlankNonCounselDisbsCLS() || BlankNonCounselDisbsIP(), Format, Padding);
}

QString TExportingSchedules::NonCounselDisbsVatCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalNonCounselDisbsVatCLSSch(), BlankCLSSchNonCounselDisbs(), Format, Padding);
}

// One side only: where the document asks for marks, a blank on the IP side leaves this text
// showing its amount, though TotalDisbsStrF turns to the mark.
QString TExportingSchedules::TotalDisbsCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalDisbsCLS(), BlankTotalDisbsCLS(), Format, Padding);
}

QString TExportingSchedules::TotalDisbsIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalDisbsIP(), BlankTotalDisbsIP(), Format, Padding);
}

QString TExportingSchedules::TotalDisbsStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalDisbs(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}

QString TExportingSchedules::TotalDisbsCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalDisbsCLSSch(), BlankCLSSchTotalDisbs(), Format, Padding);
}

QString TExportingSchedules::TotalDisbsVatStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TotalDisbsVat(), BlankTotalDisbsCLS() || BlankTotalDisbsIP(), Format, Padding);
}

QString TExportingSchedules::TotalDisbsVatCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(TOtalDisbsVatCLSSch(), BlankCLSSchTotalDisbs(), Format, Padding);
}

// Passes false for blank, so the net total prints as an amount whatever is missing, in line with
// the NETTOTAL field.
QString TExportingSchedules::NetTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(NetTotal(), false, Format, Padding);
}

QString TExportingSchedules::VatTotalCLSStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(VatTotalCLS(), BlankTotalDisbsCLS(), Format, Padding);
}

QString TExportingSchedules::VatTotalIPStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(VatTotalIP(), BlankTotalDisbsIP(), Format, Padding);
}

QString TExportingSchedules::VatTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(VatTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP(), Format, Padding);
}

// Follows the disbursement test, not the grand total's, as the TOTALVATCLSSCH field does; this VAT
// and the grand total of the same schedule are marked independently.
QString TExportingSchedules::VatTotalCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(VatTotalCLSSch(), BlankCLSSchTotalDisbs(), Format, Padding);
}

QString TExportingSchedules::GrandTotalStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(GrandTotal(), BlankGrandTotalCLS() || BlankGrandTotalIP(), Format, Padding);
}

QString TExportingSchedules::GrandTotalCLSSchStrF(TExportingTemplate*, const QString& Format, int Padding) const
{
    return MarkedMoney(GrandTotalCLSSch(), BlankCLSSchGrandTotal(), Format, Padding);
}

QString TExportingSchedules::TotalProfitStr() const { return SchPlainMoney(TotalProfit()); }
QString TExportingSchedules::TotalProfitVatStr() const { return SchPlainMoney(TotalProfitVat()); }
QString TExportingSchedules::ActualProfitStr() const { return SchPlainMoney(ActualProfit()); }
QString TExportingSchedules::ActualProfitCLSStr() const { return SchPlainMoney(ActualProfitCLS()); }
QString TExportingSchedules::ActualProfitIPStr() const { return SchPlainMoney(ActualProfitIP()); }
QString TExportingSchedules::ActualProfitVatStr() const { return SchPlainMoney(ActualProfitVat()); }
QString TExportingSchedules::GrandTotalStr() const { return SchPlainMoney(GrandTotal()); }
QString TExportingSchedules::TotalDisbsStr() const { return SchPlainMoney(TotalDisbs()); }
QString TExportingSchedules::TotalDisbsVatStr() const { return SchPlainMoney(TotalDisbsVat()); }
QString TExportingSchedules::VatTotalStr() const { return SchPlainMoney(VatTotal()); }

// Template fields

TDataAnswer TExportingSchedules::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                  const QString& PostText, const QString& Obj,
                                                  const QString& Field, const QString& Format)
{
    // For the field TOTALDISBS with one side blank and marks on, the answer is the mark; for
    // TOTALDISBSNOMARKER it is the amount in Format with Padding(). A name that is not in the
    // table, even one differing only in letter case, goes on to the base class.
    const auto& Fields = SchScheduleFields();
    const auto It = Fields.find(Field);
    if (It == Fields.end())
        return TkrObj::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
    const SchTScheduleField& F = It->second;
    // The first half keeps an empty function from being called, which would throw
    // std::bad_function_call for every field that has no blank test.
    const bool Blank = F.Blank && F.Blank(*this);
    // Money texts may carry the padding codes of the format: an RTF fragment.
    return TDataAnswer::RTF(MarkedMoney(F.Value(*this), Blank, Format, F.Padded ? Padding() : 0));
}

bool TExportingSchedules::EvaluateExportCondition(TExportingTemplate* T, const QString& Field)
{
    // The helper's return says whether it knows the condition, and Answer carries the verdict. A
    // known condition that is false therefore returns here and does not fall through to the base
    // class.
    bool Answer = false;
    if (kr::TemplateFundingCondition(T, Field, Answer))
        return Answer;
    return TkrObj::EvaluateExportCondition(T, Field);
}

// Exported totals

void TExportingSchedules::WriteNamedTotals(TXmlNode Node, bool IP, bool CLS)
{
    // With IP alone, RecordedProfitNet is written, while RecordedProfitIPNet and
    // RecordedProfitCLSNet are not. A total of zero is still written, so the set of elements
    // depends on the two flags and not on the figures.
    for (const SchTNamedTotal& Total : SchNamedTotals) {
        if (Total.BothOnly && !(IP && CLS))
            continue;
        // Rounded to pence by the user's rounding, '.' whatever the locale.
        Node.AppendChild(QLatin1String(Total.Name)).SetText(RoundedMoneyToStr((this->*Total.Value)()));
    }
}

namespace {
// The schema of a document's exported totals, in the schema folder; empty
// for the totals that have none.
QString TotalsSchemaFile(const TExportingSchedules& S)
{
    // An empty name makes SaveTotals skip the check, so a new feed kind is saved unchecked until
    // it gets a case here.
    switch (S.FeedKind()) {
    case TFeedSchedulesKind::CostsBudget: return QStringLiteral("budgettotals.xsd");
    case TFeedSchedulesKind::CasePlan: return QStringLiteral("caseplantotals.xsd");
    default: return QString();
    }
}
} // namespace

// Builds the whole file in memory and checks it before FName is touched, so a refused file leaves
// an earlier one as it was. False alone does not tell the caller why: a document that wants no
// totals is passed over in silence, whereas a failed check or write has already shown its message.
bool TExportingSchedules::SaveTotals(const QString& FName, bool IP, bool CLS, bool Tarnwick)
{
    // Only a document can decline the totals; schedules without one go on to save.
    const TExportingDocument* D = Document();
    if (D && !D->WantXMLTotals())
        return false;
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"ExportedTotals");
    const QString Comment = QStringLiteral("Totals exported by ") + kr::AppNAmeLong() + QLatin1Char(' ')
        + kr::AppVersionStr();
    pugi::xml_node RootNode(Root.Handle());
    // The comment goes beside the root and not inside it, so it stands ahead of the root element
    // and is not among its children. That is why the root's parent, the document node, does the
    // inserting, and why the root has to exist first.
    RootNode.parent().insert_child_before(pugi::node_comment, RootNode).set_value(Comment.toUtf8().constData());
    // Children are appended in file order: the date first, then the case number if asked for, then
    // the totals.
    Root.AppendChild(u"ExportDate").SetText(kr::FormatXmlDateTime(Karvell->Now()));
    // The XML layer escapes the text; the number is data, escaped once.
    if (Tarnwick)
        Root.AppendChild(u"CASE").SetText(kr::CaseNumberFromFileName(FName));
    WriteNamedTotals(Root, IP, CLS);
    // The bytes are made once, and the same ones are checked and written, so what passes the
    // schema is exactly what is handed over for saving.
    const QByteArray Bytes = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
    // Totals that have a schema are checked before anything is written.
    const QString Schema = TotalsSchemaFile(*this);
    QString Reason;
    if (!Schema.isEmpty() && !ValidateXMLBytes(Schema, Bytes, QString(), &Reason)) {
        ShowMessage(QStringLiteral("The totals could not be saved: they do not match their schema.\n\n") + Reason);
        return false;
    }
    if (!kr::DurableReplace(FName, Bytes)) {
        ShowMessage(QStringLiteral("The totals could not be saved. Please check your access permissions. "));
        return false;
    }
    return true;
}
