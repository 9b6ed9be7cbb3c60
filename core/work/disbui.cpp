/*
 * Answers the disbursement pick lists from constant tables and holds the one installed service
 * that callers reach through DisbUI. Group names lead to ids, ids select types, and the two check
 * functions use the same tables to put typed text into the listed spelling. Three virtual
 * questions about the current bill steer the type list. The refresh methods do nothing in the base
 * class, so code without windows can call them, and an installed subclass overrides them. Access
 * goes through an atomic pointer that falls back on a static headless instance.
 */
#include "core/work/disbui.h"

#include "reference/presets/presetsbase.h"

#include <atomic>
#include <iterator>

namespace {

// NotCCMS marks a type that GetDisbTypes leaves out under a CCMS claim, such as "Translator". Its
// group stays in the group list all the same.
struct DisbUIType
{
    const char* Text;
    bool NotCCMS;
};

// Ids are not table positions: the numbers skip 4. A user's preset is matched to its group by this
// id, so renumbering a group would part it from its presets. The value -2 must stay free because
// it stands for all groups.
struct DisbUIGroup
{
    int Id;
    // Must equal an entry of DisbUIGroupNames letter for letter. GetDisbGroupId compares exactly,
    // so a differing spelling would come back as -2 and select every group.
    const char* Name;
    std::initializer_list<DisbUIType> Types;
    bool EndsWithOther; // an expert group ends with "Expert - Other" when asked alone
};

// ConvertLegacyDisbType in disbursement.cpp writes out the same wording, so the two must change
// together.
const char* const DisbUIExpertOther = "Expert - Other";

// The groups in the order of the group pick-list.
const char* const DisbUIGroupNames[] = {
    "Non-Expert", "Medical", "Accountant", "Enquiry Agent", "Identification",
    "Interpreter", "Independent Social Worker", "Laboratory", "Media & IT", "Psychologist",
    "Psychiatrist", "Structural Expert", "Traffic", "Other",
};

// The types of each group, in the order every group is listed for all groups.
const DisbUIGroup DisbUIGroups[] = {
    {-1, "Non-Expert",
     {{"Client Accommodation Expenses", false}, {"Client Travel Expenses", false}, {"Courier", false},
      {"Court Fee", false}, {"Land Registry Fees", false}, {"Medical Records", false},
      {"Photocopying", false}, {"PNC Check fees", false}, {"Police Records", false},
      {"Solicitor Accommodation Expenses", false}, {"Solicitor Travel Expenses", false},
      {"Solicitor Travel Mileage", false}, {"Other", false}},
     false},
    {0, "Medical",
     {{"A & E Consultant", false}, {"Anaesthetist", false}, {"Back calculations", true},
      {"Cardiologist", false}, {"Dentist", false}, {"Dermatologist", false},
      {"Disability Consultant", false}, {"Doctor (GP)", false}, {"Geneticist", false},
      {"GP (records report)", false}, {"Gynaecologist", false}, {"Haematologist", false},
      {"Medical consultant", false}, {"Medical microbiologist", false}, {"Medical Report", true},
      {"Midwife", false}, {"Neonatologist", false}, {"Neonatologist (non-clin neg cerebral palsy)", false},
      {"Neonatologist (clin neg cerebral palsy)", false}, {"Neurologist", false},
      {"Neurologist (non-clin neg cerebral palsy)", false}, {"Neurologist (clin neg cerebral palsy)", false},
      {"Neuropsychiatrist", false}, {"Neuroradiologist", false},
      {"Neuroradiologist (non-clin neg cerebral palsy)", false},
      {"Neuroradiologist (clin neg cerebral palsy)", false}, {"Neurosurgeon", false},
      {"Nursing expert", false}, {"Obstetrician", false}, {"Occupational therapist", false},
      {"Oncologist", false}, {"Orthopaedic surgeon", false}, {"Paediatrician", false},
      {"Pathologist", false}, {"Pharmacologist", false}, {"Physiotherapist", false},
      {"Plastic surgeon", false}, {"Psychotherapist", true}, {"Radiologist", false},
      {"Rheumatologist", false}, {"Speech therapist", false}, {"General surgeon", false},
      {"ENT surgeon", false}, {"Urologist", false}, {"Vet", false}},
     true},
    {1, "Psychologist", {{"Child psychologist", false}, {"Psychologist", false}}, true},
    {2, "Psychiatrist", {{"Child psychiatrist", false}, {"Psychiatrist", false}}, true},
    {3, "Enquiry Agent", {{"Enquiry Agent", false}}, true},
    {5, "Accountant",
     {{"Accountant", false}, {"Accountant General Staff", false}, {"Accountant Manager", false},
      {"Accountant Partner", false}, {"Benefit Expert", true}},
     true},
    {6, "Structural Expert",
     {{"Architect", false}, {"Consultant engineer", false}, {"Surveyor", false},
      {"Surveyor (Non-Housing Disrepair)", false}, {"Surveyor (Housing Disrepair)", false}},
     true},
    {7, "Media & IT",
     {{"Cell telephone site analysis", false}, {"Computer expert", false}, {"Telecoms expert", false}},
     true},
    {8, "Laboratory",
     {{"DNA - test of sample", false}, {"DNA - preparation of report", false}, {"Drug Expert", true},
      {"Fire Investigation", true}, {"Firearm Expert", true}, {"Forensic Scientist", true},
      {"Fingerprint Expert", true}, {"Toxicologist", false}},
     true},
    {9, "Traffic", {{"Accident Reconstruction", false}}, false},
    {10, "Identification",
     {{"Facial Mapping", true}, {"Handwriting Expert", false}, {"Voice Recognition Expert", false}},
     true},
    {11, "Independent Social Worker", {{"Independent Social Worker", false}}, false},
    {12, "Interpreter",
     {{"Interpreter", false}, {"Lip reader / Signer", false}, {"Translator", true}}, true},
    {13, "Other",
     {{"Employment consultant", false}, {"Mediator", false}, {"Meteorologist", false},
      {"Photographer", false}, {"Risk assessment expert", false}, {"Overnight Expenses", true},
      {"Photocopying", false}, {"Process server", false}, {"Transcripts", true}},
     true},
};

// The leading blank belongs to the mark: CheckDisbType chops all nine characters, which turns
// "Courier (preset)" into "Courier" with no blank left behind.
const QString DisbUIPresetMark = QStringLiteral(" (preset)");

} // namespace

TDisbUIService::TDisbUIService() = default;
TDisbUIService::~TDisbUIService() = default;

QStringList TDisbUIService::GetDisbGroups()
{
    QStringList List;
    for (const char* Name : DisbUIGroupNames)
        List << QString::fromLatin1(Name);
    return List;
}

int TDisbUIService::GetDisbGroupId(const QString& Group)
{
    for (const DisbUIGroup& G : DisbUIGroups)
        if (Group == QLatin1String(G.Name))
            return G.Id;
    // An empty text matches no name and so ends here too. SetDisbType relies on that to have a
    // type looked up across all groups.
    return -2;
}

// Group 12 gives "Interpreter", "Lip reader / Signer", "Translator" and then "Expert - Other";
// under a CCMS claim "Translator" drops out. An id found neither in the table nor among the
// presets gives an empty list.
QList<TDisbTypeEntry> TDisbUIService::GetDisbTypes(int GroupId, bool PresetMarker) const
{
    QList<TDisbTypeEntry> List;
    const bool CCMS = CurrentClaimIsCCMS();
    const bool All = GroupId == -2;
    for (const DisbUIGroup& G : DisbUIGroups) {
        if (!All && G.Id != GroupId)
            continue;
        for (const DisbUIType& T : G.Types)
            if (!(CCMS && T.NotCCMS))
                List.append({QString::fromLatin1(T.Text), -1});
        // For every group "Expert - Other" comes once, after the last group.
        if ((!All && G.EndsWithOther) || (All && G.Id == 13))
            List.append({QString::fromLatin1(DisbUIExpertOther), -1});
    }
    // Presets follow the built-in types, so a search that takes the first match, as CheckDisbType
    // does, prefers the built-in spelling. The index stored is the position in the whole preset
    // list, not among the entries that passed the group filter.
    if (HasCurrentBill() && !CurrentBillShowsCLSOnly()) {
        const auto& Presets = kr::CurrentPresets().DisbTypes();
        for (int i = 0; i < Presets.Count(); ++i)
            if (const TDisbTypePreset* P = Presets.Items(i); All || P->GroupID() == GroupId)
                List.append({PresetMarker ? P->Description() + DisbUIPresetMark : P->Description(), i});
    }
    return List;
}

QStringList TDisbUIService::GetDisbTypeTexts(int GroupId, bool PresetMarker) const
{
    QStringList Texts;
    for (const TDisbTypeEntry& E : GetDisbTypes(GroupId, PresetMarker))
        Texts << E.Text;
    return Texts;
}

QString TDisbUIService::CheckDisbGroup(const QString& Text) const
{
    for (const char* Name : DisbUIGroupNames)
        if (Text.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(Name);
    return Text;
}

QString TDisbUIService::CheckDisbType(const QString& Text, const QString& Group) const
{
    QString Result = Text;
    if (Result.endsWith(DisbUIPresetMark, Qt::CaseInsensitive))
        Result.chop(DisbUIPresetMark.size());
    // Asked for without markers because the mark has just been cut off the text; with them no
    // preset could match.
    for (const TDisbTypeEntry& E : GetDisbTypes(GetDisbGroupId(Group), false))
        if (Result.compare(E.Text, Qt::CaseInsensitive) == 0)
            return E.Text;
    return Result;
}

// These three answers shape the headless lists: with no bill there are no presets, and with no
// CCMS claim the marked types stay in.
bool TDisbUIService::HasCurrentBill() const { return false; }
bool TDisbUIService::CurrentClaimIsCCMS() const { return false; }
bool TDisbUIService::CurrentBillShowsCLSOnly() const { return false; }
void TDisbUIService::UpdateDisbsColType(TkrGridCol) {}
void TDisbUIService::UpdatePartDisbs() {}
void TDisbUIService::UpdateDisbTotalsWindows() {}
void TDisbUIService::CounselListChanged() {}
void TDisbUIService::RecordAutoCreateCounsel(const QString&) {}
void TDisbUIService::UpdateAssDisbs(TKRWork*) {}

namespace {
// Built on the first call, which C++ guards against two threads arriving together, so DisbUI can
// be used before anything is installed.
TDisbUIService& HeadlessDisbUI()
{
    static TDisbUIService Headless;
    return Headless;
}
std::atomic<TDisbUIService*> InstalledDisbUI{nullptr};
} // namespace

// The pointer is read anew for each use, so a newly installed service takes effect at the next
// call. The acquire pairs with the exchange in InstallDisbUIService: a thread that sees the
// pointer also sees what was written to the service before it was installed. Nothing here keeps
// the service alive, so its owner must replace it before destroying it.
TDisbUIService* TDisbUIAccess::operator->() const
{
    TDisbUIService* Service = InstalledDisbUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessDisbUI();
}

TDisbUIService* InstallDisbUIService(TDisbUIService* Service)
{
    TDisbUIService* Previous = InstalledDisbUI.exchange(Service, std::memory_order_acq_rel);
    // The headless instance is reported as nullptr, so whatever comes back can be passed in again
    // later to restore the earlier state.
    return Previous == &HeadlessDisbUI() ? nullptr : Previous;
}
