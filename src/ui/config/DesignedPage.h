#pragma once

#include "ui_AdminPage.h"
#include "ui_AntiJammerPage.h"
#include "ui_BasicDataPage.h"
#include "ui_CallerListPage.h"
#include "ui_ContactIdSmsPage.h"
#include "ui_EventSourcePage.h"
#include "ui_GpsPage.h"
#include "ui_HeartbeatPage.h"
#include "ui_LiftPage.h"
#include "ui_LineSimulatorPage.h"
#include "ui_MonitoringPage.h"
#include "ui_OpenClosePage.h"
#include "ui_OtherPage.h"
#include "ui_OutputPage.h"
#include "ui_PhoneNumbersPage.h"
#include "ui_SpeedPage.h"
#include "ui_TemperaturePage.h"
#include "ui_VoicePage.h"

#include <QEvent>
#include <QWidget>

#include <functional>

// One page of the communicator window as designed: the widget and its Designer form. The
// page only shows; what its controls mean is the FormBinder's business. On a language change
// the form retranslates itself and then calls retranslated(), so that texts set from code
// (relabelled recipient lists, per-page list items) can be put back.
template <class Form> class DesignedPage : public QWidget {
public:
    explicit DesignedPage(QWidget *parent = nullptr) : QWidget(parent) { ui.setupUi(this); }

    Form ui;
    std::function<void()> retranslated;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ui.retranslateUi(this);
            if (retranslated)
                retranslated();
        }
        QWidget::changeEvent(event);
    }
};

using AdminPage = DesignedPage<Ui::AdminPage>;
using AntiJammerPage = DesignedPage<Ui::AntiJammerPage>;
using BasicDataPage = DesignedPage<Ui::BasicDataPage>;
using CallerListPage = DesignedPage<Ui::CallerListPage>;
using ContactIdSmsPage = DesignedPage<Ui::ContactIdSmsPage>;
using EventSourcePage = DesignedPage<Ui::EventSourcePage>;
using GpsPage = DesignedPage<Ui::GpsPage>;
using HeartbeatPage = DesignedPage<Ui::HeartbeatPage>;
using LiftPage = DesignedPage<Ui::LiftPage>;
using LineSimulatorPage = DesignedPage<Ui::LineSimulatorPage>;
using MonitoringPage = DesignedPage<Ui::MonitoringPage>;
using OpenClosePage = DesignedPage<Ui::OpenClosePage>;
using OtherPage = DesignedPage<Ui::OtherPage>;
using OutputPage = DesignedPage<Ui::OutputPage>;
using PhoneNumbersPage = DesignedPage<Ui::PhoneNumbersPage>;
using SpeedPage = DesignedPage<Ui::SpeedPage>;
using TemperaturePage = DesignedPage<Ui::TemperaturePage>;
using VoicePage = DesignedPage<Ui::VoicePage>;
