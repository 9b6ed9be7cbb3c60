// The electronic bill's own certificates: an ordered list of certificate
// texts, each with the conjunction that joins it to the next, and the three
// texts printed with them. Every change is written at once; adding,
// inserting, deleting, moving and editing a certificate's text each record
// one history entry that names the action and the line selected, so that an
// undo or redo selects that line again (3046).
//
// The list is the current bill's, found again at each use.
#pragma once

#include "windows/base/krmodeless.h"

class QListWidget;
class QPlainTextEdit;
class QToolButton;
class TJBillCertificates;
class TkrAdvEdit;
class TkrComboBox;

class TJBillCertificatesFm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TJBillCertificatesFm(QWidget* Parent = nullptr);

    // The current bill's certificates; null without a bill.
    static TJBillCertificates* Certificates();

    TkrAdvEdit* CertifyBox() const { return FCertifyBox; }
    TkrAdvEdit* SignatureBox() const { return FSignatureBox; }
    TkrAdvEdit* SignatoryBox() const { return FSignatoryBox; }
    QListWidget* CertificatesLBox() const { return FCertificatesLBox; }
    QPlainTextEdit* EditCertBox() const { return FEditCertBox; }
    TkrComboBox* ConjunctionBox() const { return FConjunctionBox; }
    QToolButton* NewCertBtn() const { return FNewCertBtn; }
    QToolButton* InsertCertBtn() const { return FInsertCertBtn; }
    QToolButton* MoveUpCertBtn() const { return FMoveUpCertBtn; }
    QToolButton* MoveDownCertBtn() const { return FMoveDownCertBtn; }
    QToolButton* DeleteCertBtn() const { return FDeleteCertBtn; }

    void UpdateControls() override;
    void NewCertBtnClick();
    void InsertCertBtnClick();
    void DeleteCertBtnClick();
    void MoveCertBtnClick(bool Up);
    void EditCertBoxExit();
    void ConjunctionBoxExit();
    // The line of the list that shows a certificate: its first 20
    // characters.
    static QString LineText(const QString& Certificate);

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LoadSelection();
    void RecordChange(const QString& Action);
    // After Add and Insert: the new line selected, its text ready to type
    // over.
    void SelectForOvertyping(int Index);

    TkrAdvEdit* FCertifyBox = nullptr;
    TkrAdvEdit* FSignatureBox = nullptr;
    TkrAdvEdit* FSignatoryBox = nullptr;
    QListWidget* FCertificatesLBox = nullptr;
    QPlainTextEdit* FEditCertBox = nullptr;
    TkrComboBox* FConjunctionBox = nullptr;
    QToolButton* FNewCertBtn = nullptr;
    QToolButton* FInsertCertBtn = nullptr;
    QToolButton* FMoveUpCertBtn = nullptr;
    QToolButton* FMoveDownCertBtn = nullptr;
    QToolButton* FDeleteCertBtn = nullptr;
    bool FUpdating = false;
};
