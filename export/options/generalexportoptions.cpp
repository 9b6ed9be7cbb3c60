/*
 * Holds three groups of export options and moves them between memory and XML settings, with an
 * import from older ini settings for the general group. That group is plain switches and two
 * positions, which the rest of the program reads through GeneralExportOptions(): the object in the
 * shared atomic pointer answers if one is installed, otherwise the container's. The notice and
 * report groups are sets of phrases whose constructors apply default texts, so a later load works
 * on a filled object. Loading the general group also reaches outside it, since old check elements
 * can switch on options held by Karvell.
 */
#include "export/options/generalexportoptions.h"

#include "core/casefile/kr2settings.h"
#include "core/framework/kroptions.h"
#include "core/framework/settingsvalues.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "export/options/exportoptionsphrases.h"

#include <atomic>

namespace {

// Null means that nothing is installed. The pointer does not own its object, so whoever installs
// one must keep it alive until it is replaced and no caller still uses a reference obtained from
// GeneralExportOptions().
std::atomic<const TGeneralExportOptions*> InstalledGeneralExportOptions{nullptr};

constexpr const char* GeneralExportSupportAddress = "support@karvell.co.uk";

// A switch of the general options: its element, the value a missing element
// gives, and the field.
struct TGeneralSwitch
{
    const char* Key;
    bool Missing;
    bool TGeneralExportOptions::*Field;
};

// The ids tie three places together: this table, the default texts below and the getters in the
// class, which ask for 5000 to 5003 by number. Changing an id in one place only would leave a
// getter or a default without its phrase.
constexpr TPhraseName ReportPhraseNames[] = {
    {5000, u"Disbursement Heading"},
    {5001, u"Disbursement Counsel"},
    {5002, u"Disbursement Expert"},
    {5003, u"Disbursement Other"},
};

constexpr TPhraseDefault ReportPhraseDefaults[] = {
    {5000, nullptr, u"Disbursement Report", nullptr, u"{\\b\\ul\\fs32 |$SIMPLETEXT$|| for $DATA.FILENAMEID$|}", 0},
    {5001, nullptr, u"Counsel's Fees", nullptr, u"{\\b\\fs28 |$SIMPLETEXT$|}", 0},
    {5002, nullptr, u"Expert Fees", nullptr, u"{\\b\\fs28 |$SIMPLETEXT$|}", 0},
    {5003, nullptr, u"Other Disbursements", nullptr, u"{\\b\\fs28 |$SIMPLETEXT$|}", 0},
};

} // namespace

// TGeneralExportOptions

const TkrClassInfo& TGeneralExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TGeneralExportOptions, TkrExportOptions>("TGeneralExportOptions");
}
const TkrClassInfo& TGeneralExportOptions::ClassType() const { return StaticClass(); }

TGeneralExportOptions::TGeneralExportOptions(TGridObject* aParent) : TkrExportOptions(0, aParent) {}

void TGeneralExportOptions::LoadSettings(TXmlNode Node)
{
    // A null node ends the load before the base class or any field is touched, so the object keeps
    // all its values. SaveSettings, by contrast, accepts a null node without a message.
    if (!Node) {
        ShowMessage(QStringLiteral("Export Options not read - please tell ") + QLatin1String(GeneralExportSupportAddress)
                    + QStringLiteral(" what you were doing immediately before this"));
        return;
    }
    TkrExportOptions::LoadSettings(Node);
    using G = TGeneralExportOptions;
    // The table sits inside the method because it takes pointers to private fields. Its missing
    // values are not always the creation values: FSuccessFeeOnSAS, FShowZeroRatedSuccessFees and
    // FSuccessFeeOnCostsOfAssessment start as false in a new object but become true when loaded
    // from a node without their elements.
    const TGeneralSwitch Switches[] = {
        {"NoPartialDateSort", false, &G::FNoPartialDateSort},
        {"BlankDisbNoSummary", false, &G::FBlankDisbNoSummary},
        {"AttsSort", true, &G::FAttsSort},
        {"BlankDisbMark", false, &G::FBlankDisbMark},
        {"BlankDisbSeparateSummary", false, &G::FBlankDisbSeparateSummary},
        {"BlankDatesToTop", false, &G::FBlankDatesToTop},
        {"ShowLodgmentFee", true, &G::FShowLodgmentFee},
        {"PadPoundSigns", true, &G::FPadPoundSigns},
        {"ProcStepCategoryParenthesisIP", false, &G::FProcStepCategoryParenthesisIP},
        {"ProcStepCategoryParenthesisCLS", true, &G::FProcStepCategoryParenthesisCLS},
        {"SuccessFeeOnSAS", true, &G::FSuccessFeeOnSAS},
        {"ShowZeroRatedSuccessFees", true, &G::FShowZeroRatedSuccessFees},
        {"CDFeeOnSuccessFee", false, &G::FCDFeeOnSuccessFee},
        {"SuccessFeeOnCostsOfAssessment", true, &G::FSuccessFeeOnCostsOfAssessment},
        {"RatesInCLSSch", false, &G::FRatesInCLSSch},
        {"EnhInCLSSch", false, &G::FEnhInCLSSch},
    };
    for (const TGeneralSwitch& S : Switches)
        this->*S.Field = kr::ReadSettingBool(Node, S.Key, S.Missing);
    // The positions fall back to the first when missing; a number outside
    // the positions keeps the position held.
    for (auto [Key, Field] : {std::pair{"ProcStepCategoryPositionIP", &FProcStepCategoryPositionIP},
                              std::pair{"ProcStepCategoryPositionCLS", &FProcStepCategoryPositionCLS}}) {
        // Starting from 0 in each round keeps the two keys apart: a missing CLS element gives
        // position 0 and not the number just read for IP. A stored -1 fails the test below, so the
        // field is left alone and the cast never sees a number outside the range.
        int32_t Value = 0;
        kr::ReadOptionInt(Node, Key, Value);
        if (Value >= 0 && Value <= pcpEndFirstItem)
            *Field = static_cast<TProcStepCategoryPosition>(Value);
    }
    // Checks that once lived here switch the local checks on, never off.
    TkrOptions& Local = Karvell->Options();
    if (kr::ReadSettingBool(Node, "BlankDisbCheck", false))
        Local.SetBlankDisbCheck(true);
    if (kr::ReadSettingBool(Node, "SpellCheck", false))
        Local.SetSpellCheck(true);
    if (kr::ReadSettingBool(Node, "BlankTimeCheck", false))
        Local.SetBlankTimeCheck(true);
    if (kr::ReadSettingBool(Node, "CounselsFeeCheck", false))
        Local.SetCounselsFeeCheck(true);
    if (kr::ReadSettingBool(Node, "EstTimeCheck", false))
        Local.SetEstTimeCheck(true);
}

void TGeneralExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    // OverriddenOnly matters only to the base class. The switches below go to their writers
    // whatever its value.
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    if (!Node)
        return;
    // The keys must match those in LoadSettings, where a misspelt one would silently read as its
    // missing value. The five check elements that LoadSettings understands are not written here,
    // because those settings belong to the local options.
    kr::WriteOptionBool(Node, "NoPartialDateSort", FNoPartialDateSort);
    kr::WriteOptionBool(Node, "BlankDisbNoSummary", FBlankDisbNoSummary);
    kr::WriteOptionBool(Node, "AttsSort", FAttsSort);
    kr::WriteOptionBool(Node, "BlankDisbMark", FBlankDisbMark);
    kr::WriteOptionBool(Node, "BlankDisbSeparateSummary", FBlankDisbSeparateSummary);
    kr::WriteOptionBool(Node, "BlankDatesToTop", FBlankDatesToTop);
    kr::WriteOptionBool(Node, "ShowLodgmentFee", FShowLodgmentFee);
    kr::WriteOptionBool(Node, "PadPoundSigns", FPadPoundSigns);
    kr::WriteOptionInt(Node, "ProcStepCategoryPositionIP", FProcStepCategoryPositionIP);
    kr::WriteOptionInt(Node, "ProcStepCategoryPositionCLS", FProcStepCategoryPositionCLS);
    kr::WriteOptionBool(Node, "ProcStepCategoryParenthesisIP", FProcStepCategoryParenthesisIP);
    kr::WriteOptionBool(Node, "ProcStepCategoryParenthesisCLS", FProcStepCategoryParenthesisCLS);
    kr::WriteOptionBool(Node, "SuccessFeeOnSAS", FSuccessFeeOnSAS);
    kr::WriteOptionBool(Node, "ShowZeroRatedSuccessFees", FShowZeroRatedSuccessFees);
    kr::WriteOptionBool(Node, "CDFeeOnSuccessFee", FCDFeeOnSuccessFee);
    kr::WriteOptionBool(Node, "SuccessFeeOnCostsOfAssessment", FSuccessFeeOnCostsOfAssessment);
    kr::WriteOptionBool(Node, "RatesInCLSSch", FRatesInCLSSch);
    kr::WriteOptionBool(Node, "EnhInCLSSch", FEnhInCLSSch);
}

void TGeneralExportOptions::ImportKR2Settings(const kr::TIniFile& Ini)
{
    TkrExportOptions::ImportKR2Settings(Ini);
    const QString Section = QStringLiteral("Export");
    auto Read = [&](const char* Key, bool Default) { return Ini.ReadBool(Section, QLatin1String(Key), Default); };
    // Each assignment happens whether or not the key exists, so a missing key replaces the held
    // value with the default given in the call. FBlankDatesToTop, FPadPoundSigns and the category
    // positions and parentheses have no key here and keep what they held.
    FNoPartialDateSort = Read("NoPartialDateSort", false);
    FBlankDisbNoSummary = Read("BlankDisbNoSummary", false);
    FAttsSort = Read("AttsSort", true);
    FBlankDisbMark = Read("BlankDisbMark", false);
    FBlankDisbSeparateSummary = Read("BlankDisbSeparateSummary", false);
    FShowLodgmentFee = Read("IncludeLodgementFee", true);
    FSuccessFeeOnSAS = Read("SuccessFeeOnSAS", true);
    FShowZeroRatedSuccessFees = Read("ShowZeroRatedSuccessFees", true);
    FCDFeeOnSuccessFee = Read("CDFeeOnSuccessFee", false);
    // The old key has the opposite sense. NoSuccessFeeOnCostsOfAssessment stored as true gives
    // false here, and a missing key gives !false, so true, which agrees with a missing element in
    // LoadSettings.
    FSuccessFeeOnCostsOfAssessment = !Read("NoSuccessFeeOnCostsOfAssessment", false);
    FRatesInCLSSch = Read("RatesInSch", false);
    FEnhInCLSSch = Read("EnhInSch", false);
}

const TGeneralExportOptions& GeneralExportOptions()
{
    // The acquire load pairs with the exchange in InstallGeneralExportOptions, so a thread that
    // sees the pointer also sees what was written to the object before it was installed.
    if (const TGeneralExportOptions* Installed = InstalledGeneralExportOptions.load(std::memory_order_acquire))
        return *Installed;
    return *ApplicationExportOptions().GeneralExportOptions();
}

namespace kr {

const TGeneralExportOptions* InstallGeneralExportOptions(const TGeneralExportOptions* Options)
{
    // Swapping in one step means the returned pointer is exactly the one replaced. A caller
    // restores the earlier state by installing that result again, and null is a valid result to
    // pass back.
    return InstalledGeneralExportOptions.exchange(Options, std::memory_order_acq_rel);
}

} // namespace kr

// TNOCExportOptions

const TkrClassInfo& TNOCExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TNOCExportOptions, TkrExportOptions>("TNOCExportOptions");
}
const TkrClassInfo& TNOCExportOptions::ClassType() const { return StaticClass(); }

// During construction the virtual call reaches this class's own DefaultValues, not an override in
// a class derived from it.
TNOCExportOptions::TNOCExportOptions(TGridObject* aParent) : TkrExportOptions(4800, aParent) { DefaultValues(); }

void TNOCExportOptions::DefaultValues()
{
    // The base defaults come first so that the header and footer texts set here have the last
    // word.
    TkrExportOptions::DefaultValues();
    Header()->SetPhrase(QString());
    Footer()->SetPhrase(QStringLiteral("\\qr\\f0\\fs12 |$DATA.ExportDate[dd/mm/yy]$||(|$DATA.DraftsmanRef$)|\\par\\par"));
}

TExportPhrase* TNOCExportOptions::PhraseByID(int ID) const { return CommonPhraseByID(ID, ciHeaderFooter); }

// TReportExportOptions

const TkrClassInfo& TReportExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TReportExportOptions, TkrExportOptions>("TReportExportOptions");
}
const TkrClassInfo& TReportExportOptions::ClassType() const { return StaticClass(); }

TReportExportOptions::TReportExportOptions(TGridObject* aParent) : TkrExportOptions(5800, aParent)
{
    // The own phrases must exist before DefaultValues runs, because ApplyDefaults puts texts into
    // them.
    CreateOwnPhrases(ReportPhraseNames, std::size(ReportPhraseNames), true);
    DefaultValues();
}

QString TReportExportOptions::DefaultFooter()
{
    return QStringLiteral("\\qc\\fo\\f22 | - $DATA.PageField$ - |\\par \\qr\\f0\\fs12 "
                          "|$DATA.ExportDate[dd/mm/yy]$||(|$DATA.DraftsmanRef$)|\\par\\par");
}

void TReportExportOptions::DefaultValues()
{
    TkrExportOptions::DefaultValues();
    Footer()->SetPhrase(DefaultFooter());
    ApplyDefaults(ReportPhraseDefaults, std::size(ReportPhraseDefaults));
}

void TReportExportOptions::LoadSettings(TXmlNode Node)
{
    TkrExportOptions::LoadSettings(Node);
    if (!Node)
        return;
    LoadOwnPhrases(Node);
    // The test looks at the stored text, not at an inherited one, and runs after the load so that
    // it sees what the node left behind. Only the application's set is refilled; an empty footer
    // elsewhere stays empty.
    if (Footer()->UnderApplication() && Footer()->InternalPhrase().isEmpty())
        Footer()->SetPhrase(DefaultFooter());
}

void TReportExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    if (Node)
        SaveOwnPhrases(Node, OverriddenOnly);
}

TExportPhrase* TReportExportOptions::PhraseByID(int ID) const
{
    // Own phrases are asked first, so 5001 is answered here, while an id that is not among the
    // four goes on to the common fee, header and footer phrases.
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    return CommonPhraseByID(ID, ciFees | ciHeaderFooter);
}

TExportPhrase* TReportExportOptions::PhraseByName(const QString& Name) const { return OwnPhraseByName(Name); }

void TReportExportOptions::GetExportPhrases(TExportPhraseList& List) const
{
    // The names repeat those in ReportPhraseNames and have to stay equal to them if a listed name
    // is to be found again through PhraseByName.
    List.append({QStringLiteral("Disbursement Heading"), DisbursementHeading()});
    List.append({QStringLiteral("Disbursement Counsel"), DisbursementCounsel()});
    List.append({QStringLiteral("Disbursement Expert"), DisbursementExpert()});
    List.append({QStringLiteral("Disbursement Other"), DisbursementOther()});
}
