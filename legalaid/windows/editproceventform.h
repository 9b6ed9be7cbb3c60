// The procedural-step events window: the events-model event of one or more
// procedural steps at once, the kind of event and, for the solicitor, junior
// counsel and leading counsel, who attended, how, which rate set applies and
// (for counsel) the travel claimed. It opens with the values the selected
// steps share (a mixed value blank) and on OK writes to every step only
// what the user changed, as one entry of the edit history.
#pragma once

#include "windows/base/kreditwindow.h"

#include <QtCore/QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TAdvocateEvent;
class TCommandHub;
class TProcStepEvent;

class TEditProcEventForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditProcEventForm(QWidget* Parent = nullptr);

    // The control focused on opening: 1 junior's destination, 2 the
    // leader's (the index a scan hit in a travel destination carries).
    void SetActiveControl(int Index);

    // --- Controls ------------------------------------------------------------
    QComboBox* ProcEventBox() const { return FProcEventBox; }
    QComboBox* RateBox(int Kind) const { return FAdvocates[Kind].Rate; }
    QComboBox* NameBox(int Kind) const { return FAdvocates[Kind].Name; }
    QComboBox* EventBox(int Kind) const { return FAdvocates[Kind].Event; }
    // Counsel only (Kind 1 junior, 2 leader)
    QCheckBox* TravelBox(int Kind) const { return FAdvocates[Kind].Travel; }
    QLineEdit* DistanceBox(int Kind) const { return FAdvocates[Kind].Distance; }
    QLineEdit* DestinationBox(int Kind) const { return FAdvocates[Kind].Destination; }
    QLineEdit* TravelNetBox(int Kind) const { return FAdvocates[Kind].Net; }
    QLineEdit* TravelVatBox(int Kind) const { return FAdvocates[Kind].Vat; }

    // Enables the counsel's travel boxes when Travel is ticked.
    void EnableTravel(int Kind);

protected:
    void FormShow() override;
    bool ValidateEdits() override;
    void WriteChanges() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // One advocate's row and the values the steps shared on opening.
    struct TAdvocateRow
    {
        QComboBox* Rate = nullptr;
        QComboBox* Name = nullptr;
        QComboBox* Event = nullptr;
        QCheckBox* Travel = nullptr;
        QLineEdit* Distance = nullptr;
        QLineEdit* Destination = nullptr;
        QLineEdit* Net = nullptr;
        QLineEdit* Vat = nullptr;
        QString FName, FEvents, FDistance, FDestination, FNet, FVat;
        int FHasTravel = 0;
        int FRateID = 0;
    };
    static TAdvocateEvent* Share(TProcStepEvent* Event, int Kind);
    QList<TProcStepEvent*> Events() const;
    void WriteShare(TAdvocateEvent& Advocate, const TAdvocateRow& Row, int Kind) const;

    bool FUpdating = false;
    QString FProcEvents;
    TAdvocateRow FAdvocates[3];
    QWidget* FInitialControl = nullptr;
    QComboBox* FProcEventBox = nullptr;
};

// The hub's opener of the events window over a list of steps: modal, then
// every grid redraws the steps' attendance, disbursement and event columns.
void RegisterEditEventsWindow(TCommandHub& Hub);
