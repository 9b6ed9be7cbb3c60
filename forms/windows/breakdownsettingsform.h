// The "Breakdown, Statement & FRC Settings" window ("N260 Settings" in the
// budgeting edition): how the current bill's breakdown document is printed.
// A list of sections on the left picks one page at a time: the layout
// switches, the success-fee choices, the header and footer, the N260 and
// N260A/N260B options and the fixed-recoverable-costs presentation. Every
// click changes the breakdown (or its fixed-costs record) at once, each
// change one edit-history entry taken before it; the first three pages also
// make the value the default of breakdowns of case files made later.
// Loading a page changes nothing. Modeless, at most one; it follows the
// current file.
#pragma once

#include "windows/base/krmodeless.h"

#include <QtCore/QString>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;
class TBreakdown;
class TBreakdownExportOptions;
class TCommandHub;
class TkrCheckBox;
class TkrRadioGroup;

class TBreakdownSettingsForm : public TkrModeless
{
    Q_OBJECT

public:
    // The pages, in the order of their numbers.
    enum TPage { pgGeneral, pgSuccessFees, pgHeaderFooter, pgN260, pgN260AB, pgFRC, pgCount };

    explicit TBreakdownSettingsForm(QWidget* Parent = nullptr);
    ~TBreakdownSettingsForm() override;

    // The current bill's breakdown; null without one.
    static TBreakdown* Breakdown();

    // --- The window base
    void UpdateControls() override;

    // --- Handlers
    void ShowCategoriesBoxClick();
    void ShowPartiesBoxClick();
    void ShowDisbsBoxClick();
    void BlankDisbMarkBoxClick();
    void PreviewBtnClick();
    void CDFeeOnSuccessFeeBoxClick();
    void SuccessFeeOnSASBoxClick();
    void SuccessFeeOnCostsOfAssessmentBoxClick();
    void CostsSFInCostsSectionBoxClick();
    void HeaderFooterPageNoBoxClick();
    void HeaderFooterDateBoxClick();
    void HeaderFooterCoNameBoxClick();
    void HeaderFooterFilenameBoxClick();
    void HeaderFooterRefBoxClick();
    void N260CounselBoxClick();
    void N260DocsScheduleBoxClick();
    void XLSHideZeroesBoxClick();
    void N260ABExportFeeEarnerInfoBoxClick();
    void N260ABGradeUseCategoryBoxClick();
    void N260ABLTMSortBoxClick();
    void N260ABViewTypeBoxClick();
    void N260ABPhaseModeBoxClick();
    void LondonWeightingOnAdditionalClaimantsBoxClick();
    void AdditionalClaimantsSubtotalBoxClick();
    void LondonWeightingSubtotalBoxClick();
    void VATSubtotalBoxClick();
    void SectionsBoxClick();

    // --- Controls, for tests and the keyboard
    QListWidget* SectionsBox() const { return FSectionsBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* Page(int Index) const { return FPages[Index]; }
    QPushButton* PreviewBtn() const { return FPreviewBtn; }

protected:
    void FormShow() override;
    // Every change is journalled by its handler, once, before it is made:
    // the controls' own reports would add a second entry.
    void ControlChanged(TkrControlChangedEvent& Event) override;

private:
    // One switch or choice of a page: how it is read from the breakdown,
    // how it is set, and (pages 0 to 2) how its default is set.
    struct TSetting
    {
        QString Name;
        int Page = 0;
        TkrCheckBox* Box = nullptr;
        TkrRadioGroup* Group = nullptr;
        std::function<int(const TBreakdown&)> Get;
        std::function<void(TBreakdown&, int)> Set;
        std::function<void(TBreakdownExportOptions&, int)> SetDefault;
    };
    TkrCheckBox* AddCheck(int Page, const char* Name, const QString& Caption,
                          std::function<int(const TBreakdown&)> Get, std::function<void(TBreakdown&, int)> Set,
                          std::function<void(TBreakdownExportOptions&, int)> SetDefault = {});
    TkrRadioGroup* AddRadio(int Page, const char* Name, const QString& Caption, const QStringList& Items,
                            std::function<int(const TBreakdown&)> Get, std::function<void(TBreakdown&, int)> Set,
                            std::function<void(TBreakdownExportOptions&, int)> SetDefault = {});
    // The handler every control runs: the value the control shows set on
    // the breakdown (and as the default) when it differs, journalled first.
    void Changed(const QString& Name);
    // The page shown by the selected section; pgGeneral when none.
    int SelectedPage() const;
    // Page 4's order: in the budgeting edition "For Grade Use" hidden and
    // "Worksheet View" in its place.
    void ArrangeN260ABPage();

    bool FUpdating = false;
    std::vector<TSetting> FSettings;
    QListWidget* FSectionsBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FPages[pgCount] = {};
    QPushButton* FPreviewBtn = nullptr;
};

namespace kr {
// The window's opener (one instance, made when none is open).
void RegisterBreakdownSettingsWindow(TCommandHub& Hub, TBreakdownSettingsForm*& Variable);
} // namespace kr
