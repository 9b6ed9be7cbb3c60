// An instrument on which the assessment rests (an order or an agreement):
// its name and its date. Its date shares the instrument's XML element.
#pragma once

#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <memory>

class TkrDate;

class TAssessmentInstrument : public TkrListItem
{
public:
    explicit TAssessmentInstrument(TGridObject* aParent = nullptr);
    ~TAssessmentInstrument() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    const QString& Name() const { return FName; }
    // Abbreviations are expanded.
    void SetName(const QString& Value);
    TkrDate* DateF() const { return FDate.get(); }
    QString Date() const;
    // Reads the typed text into the date, which marks the change itself.
    void SetDate(const QString& Value);

    // Grid
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void ScanStr() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    QString FName;
    std::unique_ptr<TkrDate> FDate;
};
