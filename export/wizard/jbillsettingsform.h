// The "Electronic Bill Settings" window: the settings of the current bill's
// electronic bill, in six sections chosen from a list. Every change goes at
// once into the bill's electronic bill (and a few into the defaults of new
// electronic bills); filling the controls for a section changes nothing.
// Modeless, at most one; it follows the current file.
#pragma once

#include "windows/base/krmodeless.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TCommandHub;
class TJBill;
class TkrCheckBox;
class TkrRadioGroup;

class TJBillSettingsForm : public TkrModeless
{
    Q_OBJECT

public:
    // The pages: the blank page, then one per section in list order.
    enum TPage : int { pgBlank, pgGeneral, pgLegalTeam, pgDisbs, pgHeaderFooter, pgSuccessFees, pgSorting, PageCount };
    static constexpr int CustomSortCount = 8;

    explicit TJBillSettingsForm(QWidget* Parent = nullptr);
    ~TJBillSettingsForm() override;

    // The electronic bill of the current bill; null without one.
    static TJBill* JBill();

    QListWidget* SectionsBox() const { return FSectionsBox; }
    QStackedWidget* PageControl() const { return FPageControl; }

    // --- The window base
    void UpdateControls() override;
    void RebuildSections();
    // Fills the controls of the page on show from the electronic bill.
    void LoadSection();
    void SectionsBoxClick();
    void PreviewBtnClick();
    void EditCertsBtnClick();
    // The presets' certificate groups changed: the list is filled again,
    // the bill's group kept.
    void CertificateGroupsChanged();

protected:
    void FormShow() override;
    // The window keeps no journal of its controls' changes.
    void ControlChanged(TkrControlChangedEvent& Event) override;
    bool event(QEvent* Event) override;

private:
    QWidget* MakePage(int Page, const QString& Title);
    TkrCheckBox* AddCheck(int Page, const char* Name, const QString& Caption, std::function<bool(const TJBill&)> Get,
                          std::function<void(TJBill&, bool)> Set, std::function<void()> After = {});
    TkrRadioGroup* AddRadio(int Page, const char* Name, const QString& Caption, const QStringList& Items,
                            std::function<int(const TJBill&)> Get, std::function<void(TJBill&, int)> Set,
                            std::function<void()> After = {});
    void BuildGeneral();
    void BuildLegalTeam();
    void BuildDisbursements();
    void BuildHeaderFooter();
    void BuildSuccessFees();
    void BuildSorting();

    void FillCertificateGroups(const QString& Group);
    void rgCertificateUseClick();
    void CertificateGroupBoxChange();
    void StartNumberingAtBoxExit();
    void UpdateLegalTeamControls();
    void UpdateCustomSortBoxes();
    void CustomSortBoxChange(int Position);

    bool FUpdating = false;
    int FFilling = 0;
    QListWidget* FSectionsBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FPages[PageCount] = {};
    // The controls of each page, filled from the bill or disabled.
    struct TControl
    {
        QWidget* Control;
        std::function<void(const TJBill&)> Fill;
    };
    QList<TControl> FControls[PageCount];

    // General
    TkrRadioGroup* StyleBox = nullptr;
    TkrRadioGroup* rgCertificateUse = nullptr;
    QComboBox* CertificateGroupBox = nullptr;
    QPushButton* EditCertsBtn = nullptr;
    QLineEdit* StartNumberingAtBox = nullptr;
    // Legal team
    TkrCheckBox* ExportFeeEarnerInfoBox = nullptr;
    TkrRadioGroup* GradeUseCategoryBox = nullptr;
    TkrCheckBox* PeriodUseCategory3Box = nullptr;
    QLabel* PeriodNote = nullptr;
    TkrRadioGroup* LTMSortBox = nullptr;
    // Sorting
    TkrRadioGroup* JBillSortBox = nullptr;
    QComboBox* CustomSortBoxes[CustomSortCount] = {};
};

namespace kr {
// The window's opener (one instance, made when none is open).
void RegisterJBillSettingsWindow(TCommandHub& Hub, TJBillSettingsForm*& Variable);
} // namespace kr
