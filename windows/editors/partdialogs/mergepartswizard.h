// The wizard before parts are merged: how the work of the selected parts is
// kept apart, whether categories are made for rates that differ, and
// whether the merged part is sorted by date. The wizard changes nothing;
// the opener reads its choices after Finish.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QList>

class QButtonGroup;
class QLabel;
class TkrObj;

class TMergePartsWizard : public TkrWizard
{
    Q_OBJECT

public:
    explicit TMergePartsWizard(QWidget* Parent = nullptr);

    // The parts to merge (not owned), set by the opener before showing.
    const QList<TkrObj*>& SelectedParts() const { return FSelectedParts; }
    void SetSelectedParts(const QList<TkrObj*>& Parts) { FSelectedParts = Parts; }

    // The three choices, each a group of radio buttons whose ids are the
    // item indexes. CopyFeeEarnerBox: 0 separate fee earners, 1 only where
    // rates change (default), 2 none. CopyCategoryBox: 0 create categories
    // (default), 1 do not alter them. SortBox: 0 do not sort (default), 1
    // sort by date.
    QButtonGroup* CopyFeeEarnerBox() const { return FCopyFeeEarnerBox; }
    QButtonGroup* CopyCategoryBox() const { return FCopyCategoryBox; }
    QButtonGroup* SortBox() const { return FSortBox; }
    QLabel* DistinctionLabel() const { return FDistinctionLabel; }

    // At least two parts are selected and some rates class of the first
    // part's rates in force differs from the one at its position in another
    // part's.
    bool SelectedPartsRatesDiffer() const;

protected:
    void AdjustPageIndex(int& Index, bool Forward) override;

private:
    void CopyFeeEarnerBoxClick();
    QWidget* MakePage(const QString& Title, const QString& Text);
    QButtonGroup* MakeChoice(QWidget* Page, const QString& Name, const QStringList& Items, int Default);

    QList<TkrObj*> FSelectedParts;
    QButtonGroup* FCopyFeeEarnerBox = nullptr;
    QButtonGroup* FCopyCategoryBox = nullptr;
    QButtonGroup* FSortBox = nullptr;
    QLabel* FDistinctionLabel = nullptr;
};
