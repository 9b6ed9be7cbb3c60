// The installed export templates: the registry entries each user's
// templates are kept in, the template objects read from them (at start-up,
// or at their first use when the start leaves them), the built-in catalogue
// that brings the entries up to date, the lists of templates offered for
// each kind of document, and the exchange files users pass templates
// around in.
//
// The export engine is this registry plus the export run; callers reach the
// operations as the engine's own (Engine.FindTemplate(...)).
//
// Registry layout, under the user's keys: "Software\Karvell\Export
// Templates" ("...\Brevane Templates" in the budgeting edition), its value
// "Version" (the highest program version whose catalogue has been applied)
// and one subkey per template, named as the user sees the template.
#pragma once

#include "export/model/exportingtemplate.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace kr {
class TRegistry;
}
struct TTemplateCatalogueRow;

// A template name with its template object (none for a name that is listed
// without one).
struct TNamedTemplate
{
    QString Name;
    TExportingTemplate* Template = nullptr;
};
using TTemplateNames = QList<TNamedTemplate>;

// The funding flags of a registry entry, in the order of the entry.
struct TTemplateFunding
{
    bool CLS = false;
    bool IP = false;
    bool SplitCLSIP = false;
    bool COP = false;
    bool Crim = false;
};

class TExportTemplateRegistry
{
public:
    TExportTemplateRegistry();
    ~TExportTemplateRegistry();
    TExportTemplateRegistry(const TExportTemplateRegistry&) = delete;
    TExportTemplateRegistry& operator=(const TExportTemplateRegistry&) = delete;

    using TTemplateList = std::vector<std::unique_ptr<TExportingTemplate>>;

    // --- Keys and versions
    // The templates' root key of the running edition, and of the drafting
    // edition whatever runs.
    static QString TemplatesKey();
    static QString DraftingTemplatesKey();
    // The machine-wide switch of the outside totals processor: its key
    // exists.
    static bool TarnwickTotals();
    // The version number entries are loaded against: this program's unless
    // a test sets another.
    int RunningVersion() const { return FRunningVersion; }
    void SetRunningVersion(int Value) { FRunningVersion = Value; }

    // --- The template list
    // Runs a check left to the first use first (see DeferExportTemplates).
    const TTemplateList& ExportTemplates() const;
    // Appends a template made outside the registry (a copy); owned from here.
    TExportingTemplate* AddExportTemplate(std::unique_ptr<TExportingTemplate> Template);

    // The start-up check: reads the entries, runs the catalogue of the
    // edition when the stored version is older than the catalogue, reads
    // again when it changed entries, and rewrites old settings files. The
    // stored "Version" is raised to the running version only when every
    // catalogue row could be checked or installed, so a start that lacked a
    // template class runs the catalogue again. False when the root key
    // cannot be opened.
    bool CheckExportTemplates();
    // Leaves the start-up check to the first use that needs the templates:
    // every operation below that reads or changes the template list runs it
    // first, once, so the start does not wait for templates it does not
    // show and no caller ever sees the list before it is read. A caller on
    // another thread waits for a check under way. What the check shows or
    // asks (progress, a settings file that cannot be read, a template of
    // the user's own) comes at that first use.
    void DeferExportTemplates();
    // Runs a deferred check now; the result of the check that ran (true when
    // none was waiting).
    bool EnsureExportTemplates() const;
    // Whether the check has run (or none was deferred).
    bool ExportTemplatesChecked() const { return !FCheckPending.load(std::memory_order_acquire); }
    // Fills the list from the registry; the stored "Version", or -1 when
    // there is none or the root key cannot be opened. Reading never changes
    // "Version".
    int ReadInstalledTemplates();
    // Every template writes its settings file again, in the current form;
    // the progress text says so when a file is converted.
    void ResaveTemplateSettings();

    // The names of the templates of Group (with its older name; empty: any)
    // that pass the switches, in list order.
    void InstalledTemplates(TTemplateNames& sl, const QString& Group, bool ShowHidden, bool ShowSuperseded,
                            bool CLS, bool IP, bool COP, bool Crim) const;
    bool TemplateExists(const QString& TemplateName) const;
    // The template of the name (without regard to case), or its preview
    // template when Preview is set and that is installed; re-initialised
    // from its defaults and settings file. None when not installed.
    TExportingTemplate* FindTemplate(const QString& TemplateName, bool Preview);

    // --- Template classes
    // A new template of the class the name gives (without regard to case),
    // initialised; none for a name whose class is not part of the program.
    std::unique_ptr<TExportingTemplate> CreateExportTemplate(const QString& ClassName, const QString& Group,
                                                             const QString& Location, const QString& TemplateName,
                                                             const QString& PreviewTemplate, bool CLS, bool IP,
                                                             bool SplitCLSIP, bool COP, bool Crim) const;
    // Kind tests of an installed template by name; false when not installed.
    bool IsCLAIM1Template(const QString& TemplateName);
    bool IsCLAIM1ATemplate(const QString& TemplateName);
    bool IsCCMSTemplate(const QString& TemplateName);
    bool IsFRCTemplate(const QString& TemplateName);

    // --- Built-in catalogue
    // The catalogue steps newer than Version (0: every step). False when an
    // upgrade changed entries, so the caller reads the registry again.
    bool ValidateExportTemplates(int Version);
    bool ValidateBudgetExportTemplates(int Version);
    // Registers a template and appends its object to the list; none when its
    // class is not part of the program (nothing is written then). When the
    // entry cannot be written the object is returned but not kept: the
    // caller owns it until the next install (see TakeUnregistered).
    TExportingTemplate* InstallExportTemplate(const QString& TemplateName, const QString& ClassName,
                                              const QString& Group, int StartFrom, const TTemplateFunding& Funding,
                                              const QString& PreviewTemplate, const QString& Location);
    // Copy (NewName given), retire (EndAt given), delete, regroup (Group
    // given) or mark split of an entry; numbers -1 for none. Whether the
    // registry changed.
    bool UpdateTemplateEntry(const QString& Name, const QString& NewName, int StartFrom, int EndAt,
                             const QString& Group, bool Split);
    // Writes "COP" and "Crim" of a drafting-edition entry where they differ.
    bool SetTemplateCOPCrim(const QString& Name, bool COP, bool Crim);
    // Old versions of templates that lists leave out unless asked.
    static bool IsSupersededTemplate(const QString& TemplateName);
    // The settings file written when the template has none.
    static void SaveTemplateSettingsIfMissing(TExportingTemplate* Template);
    // A4 landscape paper, then the settings file.
    static void SetTemplateLandscape(TExportingTemplate* Template);
    // A six-column bill's "Landscape" defaults first; then as above.
    static void SetTemplateLandscapeDefaults(TExportingTemplate* Template);
    // Whether the last catalogue run passed over a row whose class is not
    // part of the program.
    bool CatalogueIncomplete() const { return FCatalogueIncomplete; }

    // --- Lists by kind of document
    void GetBillTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP, bool Crim) const;
    void GetBreakdownTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP) const;
    void GetCasePlanTemplates(TTemplateNames& sl, bool ShowSuperseded) const;
    void GetClaim1Templates(TTemplateNames& sl, bool ShowSuperseded) const;
    void GetClaim1ATemplates(TTemplateNames& sl, bool ShowSuperseded) const;
    void GetCLSScheduleTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP) const;
    void GetCostsBudgetTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP) const;
    void GetFrontSheetTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP,
                                bool Crim) const;
    void GetJBillScheduleTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP) const;
    void GetJBillTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP) const;
    void GetMiscTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP, bool Crim) const;
    void GetNOCTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP) const;
    void GetReportTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP,
                            bool Crim) const;
    void GetScheduleTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP,
                              bool Crim) const;
    // Keeps Name when it is a listed template of the kind, else puts the
    // kind's default in its place.
    void DefaultTemplateFor(QString& Name, TExportDocuments Kind) const;
    // Written by the spreadsheet writer; filled into a shipped workbook.
    bool TemplateCanDoXLS(const QString& Template);
    bool TemplateCanDoXLSX(const QString& Template);
    static bool TemplateCanHaveAnticipatedLumpSums(const QString& Template);
    static bool TemplateIsCCMS(const TExportingTemplate* Template);

    // --- Copies and deletions (the templates window)
    // Name when no installed template of any group or funding has it (any
    // case); else the first of Name's numbered forms that is free: "Bill"
    // gives "Bill 2", "Bill 2" gives "Bill 3", "Schedule 12a" "Schedule 13a".
    QString UniqueTemplateName(const QString& Name) const;
    // Whether Name can be a copy's name: one safe file name, not empty, and
    // without ", " (which separates the names of a bill's chosen templates).
    static bool IsValidCopyName(const QString& Name);
    // A copy of Source under NewName (made unique first): a template of the
    // same class with Source's settings, listed last, its registry entry
    // written from Source with "Location" empty, then its settings file.
    // None when NewName is not valid or the class cannot be made. A copy
    // whose entry or settings file cannot be written is still listed, and
    // Failure names what was not written.
    TExportingTemplate* CopyExportTemplate(const TExportingTemplate& Source, const QString& NewName,
                                           QString& Failure);
    // Deletes the template's settings file (unless its entry names its own
    // "Location") and its entry, then removes it from the list. Messages
    // for a settings file that is missing (nothing deleted) or cannot be
    // deleted, and for an entry that cannot be deleted (the template stays).
    // Whether the template is gone.
    bool DeleteExportTemplate(TExportingTemplate* Template);

    // --- Exchange files
    // Writes the template's settings as a file of the user's choice.
    void SaveExportTemplate(const QString& TemplateName);
    // Reads files of the user's choice: new templates registered, existing
    // ones given the file's settings. Whether any template was.
    bool ImportExportTemplates();

protected:
    // Shows a progress text.
    static void Progress(const QString& Text);

private:
    // The start-up check's work, whoever asks for it.
    bool RunCheck();
    // Says that the store could not be read and where it was set aside
    // (empty: it could not be).
    static void ReportUnreadableStore(const QString& Aside);
    // One catalogue row checked: found and its settings file made when
    // missing, or installed. The rows of a step, those checked before its
    // upgrades (First) or after them.
    void CheckRow(const TTemplateCatalogueRow& Row);
    void CheckRows(bool Budget, int Step, bool First = false);
    bool ReadEntry(kr::TRegistry& Reg, const QString& Name);
    TExportingTemplate* Find(const QString& TemplateName) const;
    bool CopySettingsFile(const QString& Source, const QString& Destination) const;

    TTemplateList FExportTemplates;
    // A template whose entry could not be written, kept alive for the caller.
    std::unique_ptr<TExportingTemplate> FUnregistered;
    int FRunningVersion;
    bool FCatalogueIncomplete = false;
    // A settings file was converted to the current layout while the
    // templates were read.
    bool FSettingsConverted = false;
    // The deferred check: waiting, under way on the thread holding the lock
    // (its own calls pass through), and its result.
    mutable std::recursive_mutex FCheckLock;
    mutable std::atomic<bool> FCheckPending{false};
    mutable bool FChecking = false;
    mutable bool FCheckResult = true;
};
