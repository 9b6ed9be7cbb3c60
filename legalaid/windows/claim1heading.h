// The heading each page of the legal-aid claim window starts with.
#pragma once

#include <QtGui/QFont>
#include <QtWidgets/QLabel>

inline QLabel* Claim1PageHeading(const QString& Text, QWidget* Parent)
{
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(QStringLiteral("HeadingLabel"));
    QFont Bold = Label->font();
    Bold.setBold(true);
    Bold.setPointSizeF(Bold.pointSizeF() * 1.2);
    Label->setFont(Bold);
    return Label;
}
