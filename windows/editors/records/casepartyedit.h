// The record edit window of parties to the action: the name used in the
// action, the status, whether the party pays or receives the costs, whether
// it is the client and the client's personal details, with a button to the
// party's legal-aid certificate.
//
// Shift+Enter in the name box guesses the client's title and names from the
// typed name and writes them at once, with the name. The window's one
// history entry is then recorded at once too, so that the guess, written
// before OK, is undone with the rest of the edit and, after Cancel, by an
// entry of its own: no change lands outside the journal or in two entries.
#pragma once

#include "windows/base/kreditwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TCaseParty;

class TEditCasePartyWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditCasePartyWindow(QWidget* Parent = nullptr);
    ~TEditCasePartyWindow() override;

    QLineEdit* PartyNameBox() const { return FPartyNameBox; }
    QComboBox* StatusBox() const { return FStatusBox; }
    QComboBox* CasePartyTypeBox() const { return FCasePartyTypeBox; }
    QCheckBox* IsClientBox() const { return FIsClientBox; }
    QLineEdit* TitleBox() const { return FTitleBox; }
    QLineEdit* FirstNameBox() const { return FFirstNameBox; }
    QLineEdit* LastNameBox() const { return FLastNameBox; }
    QLineEdit* BirthSurnameBox() const { return FBirthSurnameBox; }
    QLineEdit* DateOfBirthBox() const { return FDateOfBirthBox; }
    QWidget* PartyPanel() const { return FPartyPanel; }
    QPushButton* CertificateBtn() const { return FCertificateBtn; }

    // Shift+Enter in the name box.
    void PartyNameBoxKeyDown();
    // Leaving one of the five personal-detail boxes: a title makes the
    // party the client.
    void PersonalBoxExit();
    // The certificate window of the one selected party, kept in front of
    // this window (and taking keys) while this window is open.
    void CertificateBtnClick();

protected:
    void FormShow() override;
    void FormClose() override;
    void WriteChanges() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QList<TCaseParty*> Parties() const;
    // The shown values from the parties (the first, then the mixed
    // markers), and the boxes from them.
    void GatherShownValues();
    void ShowValues();
    // The certificate window this window holds in front of it goes back to
    // being a window of its own.
    void ReleaseCertificateWindow();

    QLineEdit* FPartyNameBox = nullptr;
    QComboBox* FStatusBox = nullptr;
    QComboBox* FCasePartyTypeBox = nullptr;
    QCheckBox* FIsClientBox = nullptr;
    QLineEdit* FTitleBox = nullptr;
    QLineEdit* FFirstNameBox = nullptr;
    QLineEdit* FLastNameBox = nullptr;
    QLineEdit* FBirthSurnameBox = nullptr;
    QLineEdit* FDateOfBirthBox = nullptr;
    QWidget* FPartyPanel = nullptr;
    QPushButton* FCertificateBtn = nullptr;

    QString FPartyName, FStatus, FTitle, FFirstName, FLastName, FBirthSurname, FDateOfBirth;
    int FCasePartyType = -1;
    int FIsClient = 0;
    bool FUpdating = false;
};
