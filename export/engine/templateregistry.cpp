/*
 * Keeps the list of installed export templates in step with the registry store and answers lookups
 * by name, group and funding. CheckExportTemplates, or the first use after DeferExportTemplates,
 * leads to RunCheck, which reads the store, brings the catalogue up to date, rewrites old settings
 * files and raises the stored version last. Lookups go through EnsureExportTemplates before they
 * touch the list. A recursive lock and two flags make other threads wait for a deferred check
 * while the check itself may use the lookups. The list owns its templates, and reading the store
 * again destroys them.
 */
#include "export/engine/templateregistry.h"

#include "core/framework/appnames.h"
#include "core/framework/appversion.h"
#include "core/framework/busymessage.h"
#include "core/framework/filehelpers.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/registry.h"
#include "export/engine/viewerlaunch.h"
#include "export/model/templateclasses.h"

#include <QtCore/QDir>
#include <QtCore/QSet>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The names of a template entry's values, spelt once for reading and writing.
const QString ValVersion = QStringLiteral("Version");
const QString ValClassName = QStringLiteral("ClassName");
const QString ValTemplateGroup = QStringLiteral("TemplateGroup");
const QString ValLocation = QStringLiteral("Location");
const QString ValPreview = QStringLiteral("Preview");
// The first and last program versions an entry is loaded for, both included; without them
// ReadEntry takes 0 and INT_MAX, which sets no limit.
const QString ValStartFrom = QStringLiteral("StartFrom");
const QString ValEndAt = QStringLiteral("EndAt");
// If this value, IP or SplitCLSIP is missing, ReadEntry treats the entry as old-style and
// classifies it again.
const QString ValCLS = QStringLiteral("CLS");
const QString ValIP = QStringLiteral("IP");
const QString ValSplitCLSIP = QStringLiteral("SplitCLSIP");
const QString ValCOP = QStringLiteral("COP");
// Its absence is tested by itself, to put right the two Central Funds bills.
const QString ValCrim = QStringLiteral("Crim");

// Catalogue steps stop running from this version on.
constexpr int CatalogueVersion = 601140000;
// Settings files older than this are rewritten in the current layout.
constexpr int SettingsLayoutVersion = 306111326;

// Entries written before funding flags existed, classified by their exact
// name; the flags written are CLS, IP, SplitCLSIP (COP and Crim 0).
struct TOldStyleClass
{
    // Filled in the order CLS, IP, SplitCLSIP, COP, Crim, as the braces in OldStyleClasses rely
    // on.
    TTemplateFunding Funding;
    QSet<QString> Names;
};

const QList<TOldStyleClass>& OldStyleClasses()
{
    // Built at the first call and shared afterwards. ReadEntry stops at the first class that
    // contains the name, so a name belongs in one set only.
    static const QList<TOldStyleClass> Classes = [] {
        auto Set = [](std::initializer_list<const char*> Names) {
            QSet<QString> Result;
            for (const char* Name : Names)
                Result.insert(QString::fromUtf8(Name));
            return Result;
        };
        QList<TOldStyleClass> List;
        List.append({{true, false, false, false, false},
                     Set({"Family Case Plan (Extended Format)", "Non-Family Case Plan (LAA Format)",
                          "Family Case Plan (LSC Format)", "Family Case Plan (LSC Format v.2)",
                          "Family Case Plan (LAA Format v.3)", "3 Column LA Bill", "4 Column LA Bill",
                          "3 Column LA Traditional Bill", "4 Column LA Traditional Bill", "4 Column LA CPR Bill",
                          "4 Column LA Traditional CPR Bill", "CLAIM1A v6", "CLAIM1 v15", "N258A - LAA only",
                          "N258B - Costs payable out of a fund other than the LAA", "D258A - Family LAA only",
                          "3 Column LA Family Fixed Fee Bill", "4 Column LA Family Fixed Fee Bill",
                          "3 Column LA Traditional Family Fixed Fee Bill",
                          "4 Column LA Traditional Family Fixed Fee Bill", "4 Column LA CPR Family Fixed Fee Bill",
                          "4 Column LA Traditional CPR Family Fixed Fee Bill"})});
        List.append({{false, true, false, false, false},
                     Set({"3 Column IP Bill", "4 Column IP Bill", "3 Column IP Traditional Bill",
                          "4 Column IP Traditional Bill", "4 Column IP CPR Bill", "4 Column IP Traditional CPR Bill",
                          "N252 - Notice of commencement", "D252 - Notice of commencement (Family)"})});
        // These differ from the next class in the split flag alone: "3 Column IP-LA Bill" has it,
        // "6 Column IP-LA Bill" does not.
        List.append({{true, true, true, false, false},
                     Set({"3 Column IP-LA Bill", "4 Column IP-LA Bill", "3 Column IP-LA Family Fixed Fee Bill",
                          "4 Column IP-LA Family Fixed Fee Bill", "3 Column IP-LA Traditional Bill",
                          "4 Column IP-LA Traditional Bill", "3 Column IP-LA Traditional Family Fixed Fee Bill",
                          "4 Column IP-LA Traditional Family Fixed Fee Bill", "4 Column IP-LA CPR Bill",
                          "4 Column IP-LA CPR Family Fixed Fee Bill", "4 Column IP-LA Traditional CPR Bill",
                          "4 Column IP-LA Traditional CPR Family Fixed Fee Bill"})});
        List.append({{true, true, false, false, false},
                     Set({"6 Column IP-LA Bill", "6 Column IP-LA Family Fixed Fee Bill",
                          "6 Column IP-LA Bill (landscape)", "6 Column IP-LA Family Fixed Fee Bill (landscape)",
                          "6 Column IP-LA Traditional Bill", "6 Column IP-LA Traditional Family Fixed Fee Bill",
                          "6 Column IP-LA Traditional Bill (landscape)",
                          "6 Column IP-LA Traditional Family Fixed Fee Bill (landscape)", "Front Sheet",
                          "Back Sheet", "Back Sheet (full width certificates)", "Bundle Sheet",
                          "Disbursement Report", "Documents Schedule", "Documents Schedule - Traditional",
                          "Schedule of IP costs at LA rates"})});
        return List;
    }();
    return Classes;
}

// Old-style entries that stay as they are read: the column bills from
// before the funding split, classified again at every start.
bool KeptAsRead(const QString& Name)
{
    static const QSet<QString> Names{QStringLiteral("3 Column Bill"), QStringLiteral("4 Column Bill"),
                                     QStringLiteral("3 Column Family Fixed Fee Bill"),
                                     QStringLiteral("4 Column Family Fixed Fee Bill")};
    return Names.contains(Name);
}

// The older group name still accepted for a group.
QString OlderGroupName(const QString& Group)
{
    // Lets entries stored under a former group name still appear without being rewritten.
    // InstalledTemplates accepts either name.
    if (Group == u"Legal Aid Forms")
        return QStringLiteral("LSC Forms");
    if (Group == u"Legal Aid Case Plans")
        return QStringLiteral("LSC Case Plans");
    if (Group == u"Electronic Bill Templates")
        return QStringLiteral("New Format Bill Templates");
    return QString();
}

// Registry key names ignore case, so two spellings of a name mean the same entry.
bool RegistrySameName(const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) == 0; }

} // namespace

TExportTemplateRegistry::TExportTemplateRegistry() : FRunningVersion(kr::AppFullVersion()) {}

TExportTemplateRegistry::~TExportTemplateRegistry() = default;

// Each edition has its own key, so its templates and its stored version are kept apart from the
// other's.
QString TExportTemplateRegistry::TemplatesKey()
{
    return Karvell->BudgetEdition() ? QStringLiteral("\\Software\\Karvell\\Brevane Templates") : DraftingTemplatesKey();
}

// Gives the drafting edition's key whichever edition is running.
QString TExportTemplateRegistry::DraftingTemplatesKey()
{
    return QStringLiteral("\\Software\\Karvell\\Export Templates");
}

// The key's existence is the whole answer; no value under it is read.
bool TExportTemplateRegistry::TarnwickTotals()
{
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    return Reg.KeyExists(QStringLiteral("\\Software\\Karvell\\Tarnwick"));
}

void TExportTemplateRegistry::Progress(const QString& Text)
{
    BusyMessage().DisplayMessage(QStringLiteral("-"), Text, QStringLiteral("-"));
}

// The reference is to the live list, not a copy. A later check empties and refills it, so neither
// the reference's iterators nor pointers taken from it may be kept across one.
const TExportTemplateRegistry::TTemplateList& TExportTemplateRegistry::ExportTemplates() const
{
    EnsureExportTemplates();
    return FExportTemplates;
}

// Takes ownership and returns a plain pointer, which stays good as the list grows because the
// template itself does not move. Null adds nothing. Names are not compared, so the caller must see
// that the template is not there already.
TExportingTemplate* TExportTemplateRegistry::AddExportTemplate(std::unique_ptr<TExportingTemplate> Template)
{
    EnsureExportTemplates();
    if (!Template)
        return nullptr;
    FExportTemplates.push_back(std::move(Template));
    return FExportTemplates.back().get();
}

// Start-up

void TExportTemplateRegistry::DeferExportTemplates()
{
    // Taking the lock makes a deferral from another thread wait for a running check, whose last
    // step clears the flag and would otherwise wipe out the new request.
    std::lock_guard<std::recursive_mutex> Hold(FCheckLock);
    FCheckPending.store(true, std::memory_order_release);
}

bool TExportTemplateRegistry::EnsureExportTemplates() const
{
    // The common case once the check is done costs no lock. The acquire pairs with the release
    // store that ends a check, so a thread that sees false also sees the filled list.
    if (!FCheckPending.load(std::memory_order_acquire))
        return true;
    std::lock_guard<std::recursive_mutex> Hold(FCheckLock);
    // Another thread's check finished while this one waited, or this
    // thread is inside the check and reaches the list through its own
    // operations.
    if (!FCheckPending.load(std::memory_order_acquire) || FChecking)
        return FCheckResult;
    // Reading and installing use operations that come back to this method, and the lock is
    // recursive, so it would not stop them. Without this flag they would start RunCheck again
    // inside itself.
    FChecking = true;
    // The registry itself is never const: only its queries are.
    FCheckResult = const_cast<TExportTemplateRegistry*>(this)->RunCheck();
    FChecking = false;
    // Cleared after the work and not before, or another thread could take the quick way out above
    // and read a half-filled list.
    FCheckPending.store(false, std::memory_order_release);
    return FCheckResult;
}

// Runs the check at once, even when none is pending, and so discards pointers handed out earlier.
bool TExportTemplateRegistry::CheckExportTemplates()
{
    std::lock_guard<std::recursive_mutex> Hold(FCheckLock);
    // Done now, a deferred check has nothing left to do.
    const bool Inside = std::exchange(FChecking, true);
    FCheckResult = RunCheck();
    FChecking = Inside;
    FCheckPending.store(false, std::memory_order_release);
    return FCheckResult;
}

// The order matters: an unreadable store is dealt with before anything is written, the entries are
// read before the catalogue is compared with them, and the version is raised at the end. False
// means that the key could not be opened or the version not written.
bool TExportTemplateRegistry::RunCheck()
{
    // A store the settings reader cannot parse would give no templates, and
    // its first write would drop what could not be read: it is set aside
    // whole first, and the check goes on as at a first start.
    QString Aside;
    if (kr::TRegistry::SetAsideUnreadableStore(kr::TRegistryRoot::CurrentUser, Aside))
        ReportUnreadableStore(Aside);
    TBusyMessageScope Busy(QStringLiteral("Export Templates"), QStringLiteral("Reading export templates"),
                           QString());
    kr::TRegistryBatch Batch;
    // The settings files of new templates are written as they install.
    QDir().mkpath(kr::ExportTemplateSettingsDir());
    // ReadEntry can only turn this on, so it is cleared before each check.
    FSettingsConverted = false;
    // The version the store was last brought up to, or -1 when there is none, which makes every
    // later version test hold.
    const int v = ReadInstalledTemplates();
    FCatalogueIncomplete = false;
    const bool Budget = Karvell->BudgetEdition();
    if (v < CatalogueVersion) {
        if (Budget)
            Progress(QStringLiteral("Verifying export templates"));
        const bool Unchanged = Budget ? ValidateBudgetExportTemplates(v) : ValidateExportTemplates(v);
        if (!Unchanged) {
            Progress(QStringLiteral("Re-reading export templates"));
            // The result is dropped on purpose of the test below: v must stay the version found at
            // the start, since it says how old the settings files are.
            ReadInstalledTemplates();
        }
    }
    if (!Budget && v < SettingsLayoutVersion)
        ResaveTemplateSettings();
    // The version is raised last, and only once the whole catalogue is in:
    // a row passed over for want of its class is installed at a later start.
    kr::TRegistry Reg;
    if (!Reg.OpenKey(TemplatesKey(), true))
        return false;
    // Still a success, but the version stays low, so v is below CatalogueVersion again at the next
    // start if it was this time, and the catalogue is gone through once more.
    if (FCatalogueIncomplete)
        return true;
    const int Stored = Reg.ValueExists(ValVersion) ? Reg.ReadInteger(ValVersion, -1) : -1;
    // The stored version is never lowered here: with 601150000 stored, a program of version
    // 601140000 leaves it alone.
    if (Stored >= FRunningVersion)
        return true;
    return Reg.WriteInteger(ValVersion, FRunningVersion);
}

void TExportTemplateRegistry::ReportUnreadableStore(const QString& Aside)
{
    const QString File = QDir::toNativeSeparators(kr::TRegistry::StorageFile(kr::TRegistryRoot::CurrentUser));
    // An empty Aside means that the store could not be moved, so the message says that nothing can
    // be installed, instead of naming a kept copy.
    if (Aside.isEmpty()) {
        Prompt().ShowMessage(QStringLiteral("The export templates' settings file \"%1\" could not be read, and it "
                                            "could not be set aside either. It has been left as it is, and no "
                                            "export template can be installed until it is mended or removed.")
                                 .arg(File),
                             TPromptKind::Error);
        return;
    }
    Prompt().ShowMessage(QStringLiteral("The export templates' settings file \"%1\" could not be read, so the "
                                        "built-in export templates have been installed in its place. The file as "
                                        "it was is kept as \"%2\".")
                             .arg(File, QDir::toNativeSeparators(Aside)),
                         TPromptKind::Warning);
}

// Fills the list from nothing, so every template pointer obtained earlier is dead afterwards.
// Returns the stored version, or -1 if the key cannot be opened or holds no version.
int TExportTemplateRegistry::ReadInstalledTemplates()
{
    FExportTemplates.clear();
    kr::TRegistryBatch Batch;
    kr::TRegistry Reg;
    if (!Reg.OpenKey(TemplatesKey(), true))
        return -1;
    const int Stored = Reg.ValueExists(ValVersion) ? Reg.ReadInteger(ValVersion, -1) : -1;
    // Names and path are taken before the key is closed, because the same Reg object then opens
    // each entry in turn.
    const QStringList Names = Reg.GetKeyNames();
    const QString Root = Reg.CurrentPath();
    Reg.CloseKey();
    for (int i = 0; i < Names.size(); ++i) {
        Progress(QStringLiteral("Reading export templates - %1 of %2 ").arg(i + 1).arg(Names.size()));
        // A name that could reach outside the settings folder is never
        // loaded: its settings file would be written there.
        if (!IsSafeName(Names[i]))
            continue;
        // The leading backslash makes the path absolute. False means that a missing key is not
        // created, so an entry that has gone is merely skipped.
        if (!Reg.OpenKey(QStringLiteral("\\") + Root + QStringLiteral("\\") + Names[i], false))
            continue;
        ReadEntry(Reg, Names[i]);
        Reg.CloseKey();
    }
    return Stored;
}

// Loads one entry and repairs older forms of it in the store on the way. False means it is not
// listed; the entry itself stays in the registry, where a later start can take it up.
bool TExportTemplateRegistry::ReadEntry(kr::TRegistry& Reg, const QString& Name)
{
    const QString ClassName = Reg.ReadString(ValClassName);
    const QString Group = Reg.ReadString(ValTemplateGroup);
    const QString Location = Reg.ReadString(ValLocation);
    QString Preview = Reg.ReadString(ValPreview);
    const int StartFrom = Reg.ReadInteger(ValStartFrom, 0);
    const int EndAt = Reg.ReadInteger(ValEndAt, INT_MAX);
    // Worked out before the writes below: they may add IP, and an entry lacking just that value
    // would then pass for a new-style one.
    const bool OldStyle = !Reg.ValueExists(ValCLS) || !Reg.ValueExists(ValIP) || !Reg.ValueExists(ValSplitCLSIP);
    TTemplateFunding F{Reg.ReadBool(ValCLS), Reg.ReadBool(ValIP), Reg.ReadBool(ValSplitCLSIP), Reg.ReadBool(ValCOP),
                       Reg.ReadBool(ValCrim)};
    // Done before the version test, so the correction is stored even when the entry is not loaded
    // this time. F is changed along with the registry, as its values were read earlier.
    if (!Reg.ValueExists(ValCrim) &&
        (Name == u"4 Column Central Funds Traditional Bill" || Name == u"4 Column Central Funds Bill")) {
        Reg.WriteBool(ValCrim, true);
        Reg.WriteBool(ValIP, false);
        F.Crim = true;
        F.IP = false;
    }
    // Both ends count: with StartFrom 100 and EndAt 200, versions 100 and 200 load the entry, 99
    // and 201 do not. Leaving here also spares the user questions about a template this version
    // will not show.
    if (StartFrom > FRunningVersion || EndAt < FRunningVersion)
        return false;
    if (Name == u"3 Column COP Traditional Bill" && Preview == u"3 Column IP Bill") {
        Preview = QStringLiteral("3 Column COP Bill");
        Reg.WriteString(ValPreview, Preview);
    }
    if (OldStyle && !KeptAsRead(Name)) {
        bool Known = false;
        for (const TOldStyleClass& Class : OldStyleClasses())
            if (Class.Names.contains(Name)) {
                F.CLS = Class.Funding.CLS;
                F.IP = Class.Funding.IP;
                F.SplitCLSIP = Class.Funding.SplitCLSIP;
                F.COP = Class.Funding.COP;
                F.Crim = Class.Funding.Crim;
                Reg.WriteBool(ValCOP, F.COP);
                Reg.WriteBool(ValCrim, F.Crim);
                Known = true;
                break;
            }
        if (!Known) {
            // A template of the user's own: the user says what it serves.
            ExportUI().UpdateCustomTemplate(Name, F.CLS, F.IP, F.SplitCLSIP);
        }
        // Once these three exist the entry is no longer old-style, so a template of the user's own
        // is asked about once and not at every start.
        Reg.WriteBool(ValCLS, F.CLS);
        Reg.WriteBool(ValIP, F.IP);
        Reg.WriteBool(ValSplitCLSIP, F.SplitCLSIP);
    }
    std::unique_ptr<TExportingTemplate> Template =
        CreateExportTemplate(ClassName, Group, Location, Name, Preview, F.CLS, F.IP, F.SplitCLSIP, F.COP, F.Crim);
    // No template could be made for the class name; the entry is left in the store but stays out
    // of the list.
    if (!Template)
        return false;
    // The version limits are not among the creation arguments and have to be set afterwards.
    Template->SetStartFrom(StartFrom);
    Template->SetEndAt(EndAt);
    // Gathers over all entries whether one of them was converted as it was read, for
    // ResaveTemplateSettings to announce.
    FSettingsConverted = FSettingsConverted || Template->UserSettingsConverted();
    FExportTemplates.push_back(std::move(Template));
    return true;
}

void TExportTemplateRegistry::ResaveTemplateSettings()
{
    // Said only when a file is really converted (here, or as it was read):
    // a store whose version is not raised yet (rows waiting for their
    // classes) comes here at every start, with every file long in the
    // current form.
    const QString Text = QStringLiteral("Updating Export Templates to new format");
    bool Said = FSettingsConverted;
    if (Said)
        Progress(Text);
    for (const std::unique_ptr<TExportingTemplate>& Template : FExportTemplates) {
        // Once the message is out, the files are no longer compared. The save below is done for
        // each template either way.
        if (!Said && Template->UserSettingsFileDiffers()) {
            Progress(Text);
            Said = true;
        }
        Template->SaveUserSettings();
    }
}

// Queries

void TExportTemplateRegistry::InstalledTemplates(TTemplateNames& sl, const QString& Group, bool ShowHidden,
                                                 bool ShowSuperseded, bool CLS, bool IP, bool COP, bool Crim) const
{
    // Compared exactly, case included, so these must be spelt as the templates are installed.
    static const QStringList BudgetStatements{
        QStringLiteral("N260 - Statement of Costs for Summary Assessment"), QStringLiteral("N260A - Interim Application"),
        QStringLiteral("N260B - Trial"), QStringLiteral("N260A v2 - Interim Application"),
        QStringLiteral("N260B v2 - Trial")};
    EnsureExportTemplates();
    sl.clear();
    // Worked out once before the loop, as it depends on the group asked for and not on the
    // template.
    const QString Older = OlderGroupName(Group);
    const bool BudgetStatementsOnly =
        Karvell->BudgetEdition() && RegistrySameName(Group, QStringLiteral("Breakdowns & Statements"));
    for (const std::unique_ptr<TExportingTemplate>& T : FExportTemplates) {
        const QString& Name = T->Name();
        // An empty Group takes templates of every group.
        if (!Group.isEmpty() && T->TemplateGroup() != Group && T->TemplateGroup() != Older)
            continue;
        if (T->Hidden() && !ShowHidden)
            continue;
        if (!ShowSuperseded && IsSupersededTemplate(Name))
            continue;
        if (Name.contains(u"XML E Bill", Qt::CaseInsensitive))
            continue;
        // One shared kind is enough. A template for CLS and IP passes when only IP is asked for,
        // and one for COP alone does not; with no kind asked for, nothing passes.
        if (!((CLS && T->ISCLS()) || (IP && T->ISIP()) || (COP && T->ISCOP()) || (Crim && T->ISCrim())))
            continue;
        if (BudgetStatementsOnly && !BudgetStatements.contains(Name))
            continue;
        // The pointer is lent, not given: the registry keeps the template, and the pointer ends
        // with the next reading of the store.
        sl.append({Name, T.get()});
    }
}

// Returns the first match in list order, ignoring case, and does not initialise it. Code that
// means to use the template should come through FindTemplate.
TExportingTemplate* TExportTemplateRegistry::Find(const QString& TemplateName) const
{
    EnsureExportTemplates();
    for (const std::unique_ptr<TExportingTemplate>& T : FExportTemplates)
        if (RegistrySameName(T->Name(), TemplateName))
            return T.get();
    return nullptr;
}

bool TExportTemplateRegistry::TemplateExists(const QString& TemplateName) const { return Find(TemplateName); }

// With Preview set, the template named as the preview is returned in its place. This goes one step
// only, so the preview's own preview is not followed, and if the named one is not installed the
// template itself is used.
TExportingTemplate* TExportTemplateRegistry::FindTemplate(const QString& TemplateName, bool Preview)
{
    TExportingTemplate* T = Find(TemplateName);
    if (!T)
        return nullptr;
    if (Preview && !T->PreviewTemplate().isEmpty())
        if (TExportingTemplate* P = Find(T->PreviewTemplate()))
            T = P;
    // Done on whichever template is returned, at every lookup, so callers need not do it
    // themselves.
    T->Initialise();
    return T;
}

// Template classes

std::unique_ptr<TExportingTemplate> TExportTemplateRegistry::CreateExportTemplate(
    const QString& ClassName, const QString& Group, const QString& Location, const QString& TemplateName,
    const QString& PreviewTemplate, bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim) const
{
    // Fields are set by name because the five flags are all plain bools, which could be swapped
    // unnoticed if passed by position.
    TExportingTemplateArgs Args;
    Args.TemplateName = TemplateName;
    Args.Group = Group;
    Args.Location = Location;
    Args.CLS = CLS;
    Args.IP = IP;
    Args.SplitCLSIP = SplitCLSIP;
    Args.COP = COP;
    Args.Crim = Crim;
    Args.PreviewTemplate = PreviewTemplate;
    return kr::CreateTemplate(ClassName, Args);
}

// The answer comes from the template's class and not from its name, so an imported template under
// another name is recognised too. An unknown name gives false.
bool TExportTemplateRegistry::IsCLAIM1Template(const QString& TemplateName)
{
    const TExportingTemplate* T = FindTemplate(TemplateName, false);
    return T && T->IsClaim1Form();
}

// Needs an installed template, unlike GetClaim1ATemplates: a name from that fixed list gives false
// here if it is not in the registry.
bool TExportTemplateRegistry::IsCLAIM1ATemplate(const QString& TemplateName)
{
    const TExportingTemplate* T = FindTemplate(TemplateName, false);
    return T && T->IsClaim1AForm();
}

// Looks the name up and initialises the template; with a template already in hand, TemplateIsCCMS
// does without the lookup.
bool TExportTemplateRegistry::IsCCMSTemplate(const QString& TemplateName)
{
    const TExportingTemplate* T = FindTemplate(TemplateName, false);
    return T && T->IsCCMSForm();
}

// Passes false for Preview, like the tests above, so the answer is about the named template and
// not the one that stands in for its preview.
bool TExportTemplateRegistry::IsFRCTemplate(const QString& TemplateName)
{
    const TExportingTemplate* T = FindTemplate(TemplateName, false);
    return T && T->IsFRCStatement();
}
