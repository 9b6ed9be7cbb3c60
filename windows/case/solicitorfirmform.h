// The instructing solicitor window: the firm of the current case file, its
// name, address, contact details, reference, VAT number, contact and
// conducting solicitor, and in legal-aid mode the supplier number as
// fourteen one-character boxes. Each box is stored into the firm when it is
// left.
#pragma once

#include "windows/base/krmodeless.h"

#include <array>

class QLabel;
class TCommandHub;
class TFile;
class TkrAdvEdit;
class TkrEdit;
class TSolicitorFirm;

class TSolicitorFirmForm : public TkrModeless
{
    Q_OBJECT

public:
    static constexpr int TextBoxes = 17;
    static constexpr int SupplierBoxes = 14;

    explicit TSolicitorFirmForm(QWidget* Parent = nullptr);

    // The file whose firm is edited: the current file, taken again at every
    // refresh (a file opened since is the one edited).
    TFile* FileObj() const { return FFileObj; }
    void SetFileObj(TFile* Value) { FFileObj = Value; }

    // The box of the scan's control index (0 name ... 16 status).
    QWidget* GetIndexedControl(int Index) override;
    TkrAdvEdit* TextBox(int Index) const { return FBoxes[size_t(Index)]; }
    TkrEdit* SupplierBox(int Index) const { return FSupplier[size_t(Index)]; }
    QLabel* SupplierLabel() const { return FLabel1; }

    void UpdateControls() override;
    void CLSIPRefresh() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TSolicitorFirm* Firm() const;
    void StoreBox(int Index);
    void StoreSupplier(int Index);

    TFile* FFileObj = nullptr;
    std::array<TkrAdvEdit*, TextBoxes> FBoxes{};
    std::array<TkrEdit*, SupplierBoxes> FSupplier{};
    QLabel* FLabel1 = nullptr;
};

void RegisterSolicitorFirmWindow(TCommandHub& Hub, TSolicitorFirmForm*& Slot);
