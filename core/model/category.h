// A category (grade) of fee earner: its three descriptions, as the lists'
// template fields ask for them.
#pragma once

#include "core/model/work.h"

class TCategory : public TKRWork
{
public:
    explicit TCategory(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Description2() const { return FDescription2; }
    void SetDescription2(const QString& Value);
    const QString& Description3() const { return FDescription3; }
    void SetDescription3(const QString& Value);

private:
    QString FDescription2;
    QString FDescription3;
};
