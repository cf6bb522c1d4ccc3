// The test window's two arrangements of its panels, for a wide screen and a narrow one.
#include "testexam/TestFrm.h"

#include "widgets/CommandPanel.h"
#include "widgets/FormHelpers.h"
#include "widgets/Reflow.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

void TestFrm::genişDüzen(QWidget *içerik)
{
    // Left: the exam header over the answer key. Middle: statistics, chart and score table
    // over the students' answers, which take every remaining pixel. Right: the commands.
    başlığıDiz(FrameSınav, m_başlık, BtnGöster, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{FrameSınav, FrameCevapAnahtari, FrameIstatistik,
                                                      FrameGrafik, FramePuanlar})
        Reflow::freeSize(w);
    FrameSınav->setFixedWidth(FrameSınav->sizeHint().width() + 20);
    FrameCevapAnahtari->setFixedWidth(FrameSınav->width());
    FrameIstatistik->setMinimumWidth(istatistikGenişliği);
    FramePuanlar->setMinimumWidth(130);
    for (QWidget *w : std::initializer_list<QWidget *>{FrameIstatistik, FrameGrafik, FramePuanlar})
        w->setFixedHeight(250);
    m_komutlar->setColumn(true);

    auto *left = new QVBoxLayout;
    left->addWidget(FrameSınav);
    left->addWidget(FrameCevapAnahtari, 1);
    auto *upper = new QHBoxLayout;
    upper->addWidget(FrameIstatistik, 3);
    upper->addWidget(FrameGrafik, 4);
    upper->addWidget(FramePuanlar, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(upper);
    right->addWidget(FrameCevaplar, 1);
    auto *outer = new QHBoxLayout(içerik);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(left);
    outer->addLayout(right, 1);
    outer->addWidget(m_komutlar);
}

void TestFrm::darDüzen(QWidget *içerik)
{
    // A narrow screen: the header in two columns beside the chart and the score table; under
    // them the statistics over the key, beside the students' answers; the commands in rows
    // under everything.
    başlığıDiz(FrameSınav, m_başlık, BtnGöster, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{FrameSınav, FrameCevapAnahtari, FrameIstatistik,
                                                      FrameGrafik, FramePuanlar})
        Reflow::freeSize(w);
    const int üst = std::max(FrameSınav->sizeHint().height(), FrameGrafik->minimumSizeHint().height());
    for (QWidget *w : std::initializer_list<QWidget *>{FrameSınav, FrameGrafik, FramePuanlar})
        w->setFixedHeight(üst);
    FramePuanlar->setFixedWidth(130);
    FrameIstatistik->setFixedWidth(istatistikGenişliği);
    FrameCevapAnahtari->setFixedWidth(istatistikGenişliği);
    m_komutlar->setColumn(false);

    auto *upper = new QHBoxLayout;
    upper->addWidget(FrameSınav);
    upper->addWidget(FrameGrafik, 1);
    upper->addWidget(FramePuanlar);
    auto *left = new QVBoxLayout;
    left->addWidget(FrameIstatistik);
    left->addWidget(FrameCevapAnahtari, 1);
    auto *lower = new QHBoxLayout;
    lower->addLayout(left);
    lower->addWidget(FrameCevaplar, 1);
    auto *outer = new QVBoxLayout(içerik);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(upper);
    outer->addLayout(lower, 1);
    outer->addWidget(m_komutlar);
}
