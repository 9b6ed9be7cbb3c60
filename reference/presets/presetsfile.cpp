// The presets file: the whole store as children of one node, in a fixed
// order, and the reading of it with the repairs and top-ups that older
// files need.

#include "reference/presets/presets.h"

#include "core/framework/filesystem.h"
#include "core/framework/keepaside.h"
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"
#include "core/framework/transfer.h"
#include "reference/codetables/laactivities.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// The switches and texts of the root (the lists take their element names
// from the kinds).
constexpr char KeyEnableAutoPhases[] = "EnableAutoPhases";
constexpr char KeyEnableAutoTasks[] = "EnableAutoTasks";
constexpr char KeyEnableAutoActivities[] = "EnableAutoActivities";
constexpr char KeyEnableAutoExpenses[] = "EnableAutoExpenses";
constexpr char KeyEnableDisbTypes[] = "DisbTypes";
constexpr char KeyDefaultProcStepsActivity[] = "DefaultProcStepsActivity";
constexpr char KeyDefaultDocumentsActivity[] = "DefaultDocumentsActivity";
constexpr char KeyDefaultTWActivity[] = "DefaultTWActivity";

// The fee tables under their element names.
template <class F>
void ForEachFeeTable(TkrPresetsBase& P, F&& Do)
{
    // Saving and loading both run through this one list, which keeps their element names in step.
    // The names are part of the file format: with one changed, the table in an existing file would
    // no longer be found. The 2007 care table is stored as "CLAIM1AFees", without a year.
    Do("CLAIM1AFees", P.Care2007Fees());
    Do("Care2010Fees", P.Care2010Fees());
    Do("PFLRSChildren2010", P.PFLRSChildren2010Fees());
    Do("PFLRSFinance2010", P.PFLRSFinancial2010Fees());
    Do("PFLRSDomesticAbuse2010", P.PFLRSDomesticAbuse2010Fees());
    Do("FASCare2010", P.FASCare2010Fees());
    Do("FASPublicLaw2010", P.FASPublicLaw2010Fees());
    Do("FASChildren2010", P.FASChildren2010Fees());
    Do("FASFinance2010", P.FASFinance2010Fees());
    Do("FASDomesticAbuse2010", P.FASDomesticAbuse2010Fees());
    Do("Care2011Fees", P.Care2011Fees());
    Do("Care2014Fees", P.Care2014Fees());
    Do("PFLRSChildren2011", P.PFLRSChildren2011Fees());
    Do("PFLRSFinance2011", P.PFLRSFinancial2011Fees());
    Do("PFLRSDomesticAbuse2011", P.PFLRSDomesticAbuse2011Fees());
    Do("FASCare2011", P.FASCare2011Fees());
    Do("FASPublicLaw2011", P.FASPublicLaw2011Fees());
    Do("FASChildren2011", P.FASChildren2011Fees());
    Do("FASFinance2011", P.FASFinance2011Fees());
    Do("FASDomesticAbuse2011", P.FASDomesticAbuse2011Fees());
    Do("SingleCounselEvents", P.SingleCounselEventFees());
    Do("SolicitorAdvocateEvents", P.SolicitorAdvocateEventFees());
    Do("SolicitorAdvocateFASEvents", P.SolicitorAdvocateFASEventFees());
    Do("MultiCounselEvents", P.MultiCounselEventFees());
}

bool Same(const QString& A, const char* B) { return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0; }

// A list element read when present; true when it was.
bool ReadList(TkrPresetListBase& List, TXmlNode Root, TPresetType Kind)
{
    const TXmlNode Node = Root.FindChild(kr::PresetListElement(Kind));
    // An absent element leaves the list as it was, so entries it already holds, such as the
    // defaults, stay in use. The result lets a caller skip work meant only for entries that came
    // from the file.
    if (!Node)
        return false;
    kr::LoadPresetList(List, Node);
    return true;
}

// The certificates of older versions: new name and text.
struct CertificateRename
{
    const char* From;
    const char* To;
};
// A certificate takes the first row whose old name equals its whole description, and no further
// row is tried. "CLS financial interest" therefore goes straight to the "(general)" name, without
// passing through "Legal Aid financial interest".
constexpr CertificateRename CertificateRenames[] = {
    {"Work Pursuant to CLS Certificate", "Work Pursuant to Legal Aid Certificate"},
    {"No CLS financial interest", "No Legal Aid financial interest"},
    {"No CLS financial interest (minors)", "No Legal Aid financial interest (minors)"},
    {"CLS financial interest", "Legal Aid financial interest (general)"},
    {"Legal Aid financial interest", "Legal Aid financial interest (general)"},
};

} // namespace

void TkrPresets::SaveSettings(TXmlNode ParentNode) const
{
    // The fee tables have only non-const accessors, and ForEachFeeTable needs a non-const store to
    // reach them. The cast lets a const save share that list with the loading code.
    auto& Self = const_cast<TkrPresets&>(*this);
    const auto WriteList = [&](TPresetType Kind) {
        kr::SavePresetList(Self.List(Kind), ParentNode.AppendChild(kr::PresetListElement(Kind)));
    };
    // LoadSettings finds each element by its name, so its steps need not follow the order written
    // here.
    for (TPresetType Kind : {ptAtts, ptDisbs, ptCategories, ptGrades, ptFeeEarners, ptCounsel, ptRates,
                             ptCertificates, ptCertificateGroups, ptParties, ptPartyStatus})
        WriteList(Kind);
    WriteNodeBoolean(ParentNode, KeyEnableAutoPhases, EnableAutoPhases());
    WriteList(ptPhases);
    WriteNodeBoolean(ParentNode, KeyEnableAutoTasks, EnableAutoTasks());
    WriteList(ptTasks);
    WriteNodeBoolean(ParentNode, KeyEnableAutoActivities, EnableAutoActivities());
    WriteList(ptActivities);
    WriteNodeString(ParentNode, KeyDefaultProcStepsActivity, DefaultProcStepsActivity());
    WriteNodeString(ParentNode, KeyDefaultDocumentsActivity, DefaultDocumentsActivity());
    WriteNodeString(ParentNode, KeyDefaultTWActivity, DefaultTWActivity());
    WriteNodeBoolean(ParentNode, KeyEnableAutoExpenses, EnableAutoExpenses());
    WriteList(ptExpenses);
    WriteNodeBoolean(ParentNode, KeyEnableDisbTypes, EnableDisbTypes());
    WriteList(ptDisbTypePresets);
    for (TPresetType Kind : {ptAutoCodesGeneral, ptAutoCodesProc, ptAutoCodesParty, ptAdditionalInfo,
                             ptSASHearingTypes, ptNOCInstruments, ptCaseTypes, ptAttsLocations, ptDisbsLocations,
                             ptNOCPresets, ptNOCCOPPresets})
        WriteList(Kind);
    // The tables are of several unrelated types, hence the generic lambda: each type must offer
    // SaveSettings and LoadSettings taking a node.
    ForEachFeeTable(Self, [&](const char* Element, auto& Table) {
        Table.SaveSettings(ParentNode.AppendChild(QLatin1StringView(Element)));
    });
}

void TkrPresets::LoadSettings(TXmlNode ParentNode)
{
    // 1. The plain pick lists.
    for (TPresetType Kind : {ptAtts, ptDisbs, ptParties, ptPartyStatus, ptCategories, ptGrades, ptFeeEarners,
                             ptCounsel, ptRates})
        ReadList(List(Kind), ParentNode, Kind);

    // 2. Certificates, renaming the older ones; then the newer defaults.
    bool ContractsDue = false;
    if (const TXmlNode Node = ParentNode.FindChild(kr::PresetListElement(ptCertificates))) {
        // Cleared only once the element is known to be there. A file without it keeps the
        // certificates already in the store, and the top-ups below still run on them.
        Certificates().Clear();
        const int32_t Count = kr::ReadPresetInt(Node, "Count", 0);
        const QList<TXmlNode> Items = kr::FindPresetItems(Node, Count);
        for (int32_t i = 0; i < Count; ++i) {
            const TXmlNode Item = Items[i];
            // Count promises an unbroken run from Item0: with a Count of 3 and no Item1, the load
            // stops here. LoadFromFile catches the exception, tells the user and puts the file
            // aside.
            if (!Item)
                throw EkrException(QStringLiteral("Missing certificate ") + QString::number(i), QString());
            TValuePreset* Certificate = Certificates().AddNew();
            Certificate->LoadSettings(Item);
            for (const CertificateRename& R : CertificateRenames) {
                if (!Same(Certificate->Description(), R.From))
                    continue;
                const QString NewName = QString::fromLatin1(R.To);
                // Two of the old names lead to this one. The flag stays set once either has been
                // met, so the contract certificates are added in one go after the loop.
                ContractsDue = ContractsDue || NewName == QLatin1String("Legal Aid financial interest (general)");
                // The new name's text comes from the built-in certificate.
                TkrPresetsBase Defaults;
                // A separate store starts with empty lists, so the built-in certificates can be
                // made and searched without adding any to the list being loaded.
                Defaults.DefaultCertificates();
                Certificate->SetDescription(NewName);
                // The renamed certificate takes the built-in wording in place of the text read
                // from the file. Should no built-in certificate bear the new name, the text from
                // the file stays.
                for (const TValuePreset& D : Defaults.Certificates())
                    if (D.Description() == NewName)
                        Certificate->SetValue(D.Value());
                break;
            }
        }
    }
    // This waits until every certificate of the file has been read and renamed, because the
    // builder adds only names the list lacks. Run earlier, it could add a certificate that the
    // file then brings in again.
    if (ContractsDue)
        AddContractCertificates();
    // These four run on every load. Names already present are not added twice, but one of these
    // certificates that the user deleted comes back with the next load.
    Add2018Certificate();
    Add2024Certificate();
    AddCOPCertificates();
    AddSingleFigureCertificate();

    // 3. Certificate groups, renaming the older general ones; the contract
    // groups follow the family group of an older file.
    if (const TXmlNode Node = ParentNode.FindChild(kr::PresetListElement(ptCertificateGroups))) {
        CertificateGroups().Clear();
        const int32_t Count = kr::ReadPresetInt(Node, "Count", 0);
        const QList<TXmlNode> Items = kr::FindPresetItems(Node, Count);
        for (int32_t i = 0; i < Count; ++i) {
            const TXmlNode Item = Items[i];
            if (!Item)
                throw EkrException(QStringLiteral("Missing certificate group ") + QString::number(i), QString());
            TCertificateGroup* Group = CertificateGroups().AddNew();
            Group->LoadSettings(Item);
            const QString Name = Group->Description();
            // Each group has two older names, the CLS one and the later Legal Aid one, and both
            // end in the same "(general)" name. Only the description changes; the rest of the
            // group stays as loaded.
            if (Same(Name, "CLS (non-family) Certificates") || Same(Name, "Legal Aid (non-family) Certificates")) {
                Group->SetDescription(QStringLiteral("Legal Aid (non-family) Certificates (general)"));
            } else if (Same(Name, "CLS Family Certificates") || Same(Name, "Legal Aid Family Certificates")) {
                Group->SetDescription(QStringLiteral("Legal Aid Family Certificates (general)"));
                // Called inside the loop so that the contract groups land next to the family
                // group. A file with groups A, Family and B gives A, Family (general), the
                // contract groups, then B; after the loop they would follow B.
                AddContractCertificateGroups();
            }
        }
    }
    Add2018CertificateGroups();
    Add2024CertificateGroups();
    AddCOPCertificateGroup();
    AddCOPShortCertificateGroup();

    // 4 to 6. The coding switches and rules, refilled when left empty.
    SetEnableAutoPhases(kr::ReadPresetBool(ParentNode, KeyEnableAutoPhases, true));
    ReadList(AutoPhases(), ParentNode, ptPhases);
    // An emptied rule list does not outlast a reload, since the built-in rules return here. The
    // same holds for the tasks, activities and expenses below. A file without the switch turns it
    // on, although a new base store starts with it off.
    if (AutoPhases().IsEmpty())
        DefaultAutoPhases();
    SetEnableAutoTasks(kr::ReadPresetBool(ParentNode, KeyEnableAutoTasks, true));
    ReadList(AutoTasks(), ParentNode, ptTasks);
    if (AutoTasks().IsEmpty())
        DefaultAutoTasks();
    SetEnableAutoActivities(kr::ReadPresetBool(ParentNode, KeyEnableAutoActivities, true));
    ReadList(AutoActivities(), ParentNode, ptActivities);
    if (AutoActivities().IsEmpty())
        DefaultAutoActivities();
    SetDefaultProcStepsActivity(kr::ReadPresetString(ParentNode, KeyDefaultProcStepsActivity));
    SetDefaultDocumentsActivity(kr::ReadPresetString(ParentNode, KeyDefaultDocumentsActivity));
    SetDefaultTWActivity(kr::ReadPresetString(ParentNode, KeyDefaultTWActivity));
    SetEnableAutoExpenses(kr::ReadPresetBool(ParentNode, KeyEnableAutoExpenses, true));
    ReadList(AutoExpenses(), ParentNode, ptExpenses);
    if (AutoExpenses().IsEmpty())
        DefaultAutoExpenses();

    // 7. A legal-aid rule names its activity by description or by code. A
    // code is kept as written: the work item takes it as its code, while its
    // description may stand for another code as well ("AEX" and "AWI" are
    // both "Attendance upon witness"). A three-letter text that is no code
    // names no activity.
    for (TPresetType Kind : {ptAutoCodesGeneral, ptAutoCodesProc, ptAutoCodesParty}) {
        // List() gives the common base, and the cast is right only because these three kinds hold
        // TValuePreset entries. A kind with another entry type must not be added to this loop.
        auto& Rules = static_cast<TkrPresetList<TValuePreset>&>(List(Kind));
        // Without the element the list keeps what it had, and the check below is not applied to
        // it.
        if (!ReadList(Rules, ParentNode, Kind))
            continue;
        // Only the length marks a value as a possible code: "AEX" is looked up and kept, while a
        // longer text is taken as a description and left alone. A rule that fails the check loses
        // its value but keeps its place in the list.
        for (TValuePreset& Rule : Rules)
            if (Rule.Value().size() == 3 && !IsLAActivityCode(Rule.Value()))
                Rule.SetValue(QString());
    }

    // 8 to 10. The remaining lists.
    for (TPresetType Kind : {ptAdditionalInfo, ptSASHearingTypes, ptNOCInstruments, ptCaseTypes})
        ReadList(List(Kind), ParentNode, Kind);
    ReadList(AttsLocations(), ParentNode, ptAttsLocations);
    // Location lists are refilled like the coding rules. With no attendance rules, AttsDataType
    // would answer dtFiles for every text.
    if (AttsLocations().IsEmpty())
        DefaultAttsLocations();
    ReadList(DisbsLocations(), ParentNode, ptDisbsLocations);
    if (DisbsLocations().IsEmpty())
        DefaultDisbsLocations();
    // These lists are not refilled, so one saved empty stays empty.
    for (TPresetType Kind : {ptNOCPresets, ptNOCCOPPresets, ptDisbTypePresets})
        ReadList(List(Kind), ParentNode, Kind);
    SetEnableDisbTypes(kr::ReadPresetBool(ParentNode, KeyEnableDisbTypes, true));

    // 11. The fee tables, with two figures that earlier versions had wrong.
    ForEachFeeTable(*this, [&](const char* Element, auto& Table) {
        // Unlike ReadList, this does not test for the element. A table missing from the file is
        // handed an empty node, so each LoadSettings must accept one.
        Table.LoadSettings(ParentNode.FindChild(QLatin1StringView(Element)));
    });
    // Only the exact wrong figure is replaced, 461.31 by 464.31, so any other amount in the file
    // is kept. It must follow the loading of the tables, which would otherwise bring the old
    // figure back.
    if (FASPublicLaw2011Fees().HearingFinalFPC() == Currency::FromPence(46131))
        FASPublicLaw2011Fees().SetHearingFinalFPC(Currency::FromPence(46431));
    // Both solicitor-advocate tables carried the same swapped digits, 598.50 for 589.50. The
    // single-counsel table shares their type but is not touched.
    for (TSingleCounselEventFees* Events : {&SolicitorAdvocateEventFees(), &SolicitorAdvocateFASEventFees()})
        if (Events->CLN().JuniorCounsel().OverRun == Currency::FromPence(59850))
            Events->CLN().JuniorCounsel().OverRun = Currency::FromPence(58950);
}

// The file

bool TkrPresets::LoadFromFile(const QString& Path)
{
    // False means only that there is no such file, and nothing is shown to the user. A file that
    // is there but fails to load still gives true, after the message below.
    if (!QFileInfo(Path).isFile())
        return false;
    bool Ok = true;
    try {
        TXmlDocument Doc;
        Doc.LoadFromFile(Path);
        // A document without a root changes nothing, and the store keeps what it held.
        if (const TXmlNode Root = Doc.Root())
            LoadSettings(Root);
    } catch (const std::exception&) {
        Ok = false;
    }
    if (!Ok) {
        // The next save must not overwrite what the user had.
        Prompt().ShowMessage(
            kr::KeepAsideSaying(Path, QStringLiteral("Error loading presets - using defaults instead.")),
            TPromptKind::Error);
    }
    return true;
}

bool TkrPresets::SaveToFile(const QString& Path) const
{
    // The whole document is built in memory before the disk is touched, so an exception while
    // building it leaves the existing file as it was.
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Presets");
    kr::AddRootComment(Root, QString::fromLatin1(kr::PresetsComment));
    SaveSettings(Root);
    // The result is not checked here: if the folder cannot be made, writing the file fails too and
    // the message below covers both cases.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    if (kr::ReplaceSettingsFile(Path, Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252)))
        return true;
    Prompt().ShowMessage(QStringLiteral("The presets file could not be saved. Please check your access permissions. "
                                        "\r\n\r\nAny changes you have made to your settings will not be saved."),
                         TPromptKind::Error);
    return false;
}
