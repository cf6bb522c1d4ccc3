// The classic window's two arrangements of its panels, for a wide screen and a narrow one.
#include "classic/KlasikFrm.h"

#include "widgets/CommandPanel.h"
#include "widgets/FormHelpers.h"
#include "widgets/Reflow.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

void KlasikFrm::genişDüzen(QWidget *içerik)
{
    // Header and statistics over the chart on the left; the students on the right with the
    // commands under them.
    başlığıDiz(FrameSınav, m_başlık, BtnTabloOlustur, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{FrameSınav, FrameIstatistik, FrameKazanımlar,
                                                      FrameGrafik})
        Reflow::freeSize(w);
    FrameSınav->setMinimumWidth(280);
    FrameIstatistik->setMinimumWidth(istatistikGenişliği);
    m_komutlar->setColumn(false);

    auto *upperLeft = new QHBoxLayout;
    upperLeft->addWidget(FrameSınav, 0);
    auto *middle = new QVBoxLayout;
    middle->addWidget(FrameIstatistik);
    middle->addWidget(FrameKazanımlar, 1);
    upperLeft->addLayout(middle, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(upperLeft);
    left->addWidget(FrameGrafik, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(FrameCevaplar, 1);
    right->addWidget(m_komutlar);
    auto *outer = new QHBoxLayout(içerik);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(left, 9);
    outer->addLayout(right, 11);
}

void KlasikFrm::darDüzen(QWidget *içerik)
{
    // A narrow screen: the header in two columns beside the chart; under them the statistics
    // over the point values, beside the students; the commands in rows under everything.
    başlığıDiz(FrameSınav, m_başlık, BtnTabloOlustur, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{FrameSınav, FrameIstatistik, FrameKazanımlar,
                                                      FrameGrafik})
        Reflow::freeSize(w);
    const int üst = std::max(FrameSınav->sizeHint().height(), FrameGrafik->minimumSizeHint().height());
    FrameSınav->setFixedHeight(üst);
    FrameGrafik->setFixedHeight(üst);
    // As wide as the point values' caption needs, so that it is not cut.
    const int sol = std::max(istatistikGenişliği, FrameKazanımlar->minimumSizeHint().width());
    FrameIstatistik->setFixedWidth(sol);
    FrameKazanımlar->setFixedWidth(sol);
    m_komutlar->setColumn(false);

    auto *upper = new QHBoxLayout;
    upper->addWidget(FrameSınav);
    upper->addWidget(FrameGrafik, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(FrameIstatistik);
    left->addWidget(FrameKazanımlar, 1);
    auto *lower = new QHBoxLayout;
    lower->addLayout(left);
    lower->addWidget(FrameCevaplar, 1);
    auto *outer = new QVBoxLayout(içerik);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(upper);
    outer->addLayout(lower, 1);
    outer->addWidget(m_komutlar);
}
