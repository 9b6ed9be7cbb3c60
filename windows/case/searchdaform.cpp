/*
 * Turns three buttons into runs of the hub's draw-attention scan. Every button ends in Search,
 * which passes the choice to the engine and sets Find Next by the outcome. Find Next is enabled
 * only while there may be a hit to go on from, so each showing of the window starts with it off.
 */
#include "windows/case/searchdaform.h"

#include "hub/commandhub.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

TkrSearchDA::TkrSearchDA(QWidget* Parent) : TkrModeless(Parent)
{
    auto* L = new QGridLayout(ClientArea());
    auto* Label1 = new QLabel(QStringLiteral("Locate Items that are marked:"), ClientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label2 = new QLabel(QStringLiteral("\"Draw Attention\""), ClientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    btnFindFirst = new QPushButton(QStringLiteral("Find First"), ClientArea());
    btnFindFirst->setObjectName(QStringLiteral("btnFindFirst"));
    btnFindNext = new QPushButton(QStringLiteral("Find Next"), ClientArea());
    btnFindNext->setObjectName(QStringLiteral("btnFindNext"));
    BtnGetCount = new QPushButton(QStringLiteral("Find All"), ClientArea());
    BtnGetCount->setObjectName(QStringLiteral("BtnGetCount"));
    L->addWidget(Label1, 0, 0, 1, 3);
    L->addWidget(Label2, 1, 0, 1, 3);
    L->addWidget(btnFindFirst, 2, 0);
    L->addWidget(btnFindNext, 2, 1);
    L->addWidget(BtnGetCount, 2, 2);
    // Find Next goes on before the scan, not after it, so that the scan's report can still turn it
    // off.
    connect(btnFindFirst, &QPushButton::clicked, this, [this] {
        btnFindNext->setEnabled(true);
        Search(true, false);
    });
    connect(btnFindNext, &QPushButton::clicked, this, [this] { Search(true, true); });
    connect(BtnGetCount, &QPushButton::clicked, this, [this] { Search(false, false); });
}

void TkrSearchDA::showEvent(QShowEvent* Event)
{
    SetCommonName(QStringLiteral("SearchDA Window"));
    TkrModeless::showEvent(Event);
    btnFindNext->setEnabled(false);
}

void TkrSearchDA::Search(bool StopAtEach, bool Continue)
{
    TCommandHub* Hub = InstalledHub();
    if (!Hub)
        return;
    THubScan& Engine = Hub->ScanEngine();
    // The hook holds this window, so it is taken out again as soon as the scan returns.
    Engine.SetBeforeReport([this] { btnFindNext->setEnabled(false); });
    // The second flag is the reverse of StopAtEach: Find All calls Search(false, false) and so
    // passes false, true.
    const bool Stopped = Engine.SearchDrawAttention(Continue, !StopAtEach);
    Engine.SetBeforeReport({});
    if (Stopped)
        btnFindNext->setEnabled(true);
}

void RegisterSearchDAWindow(TCommandHub& Hub, TkrSearchDA*& Slot)
{
    Hub.RegisterOpener(wtSearchDA, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtSearchDA); });
}
