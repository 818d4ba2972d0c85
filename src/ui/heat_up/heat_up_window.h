#pragma once

#include <string>

#include "model/project.h"
#include "ui/common/kalu_window.h"
#include "window_logic/heat_up_form.h"
#include "window_logic/session.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPainter;
class QPushButton;
class QValueAxis;

namespace kalu::ui {

class Dialogs;
class WindowRegistry;

// The heat-up window: start and end temperature of the store, the time, energy and mean duty,
// a chart of store temperature and coil duty over time, a goal seek with "Übernehmen", the
// continuous output, printing and the curve as CSV. Its rules are logic::HeatUpForm.
class HeatUpWindow : public KaluWindow {
    Q_OBJECT

public:
    HeatUpWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows,
                 std::string programDirectory);
    ~HeatUpWindow() override;

    const logic::HeatUpForm& form() const { return form_; }
    QChartView* chartView() const { return chartView_; }

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void Activated() override;

private:
    void BuildControls();
    void BuildChart();
    void ShowView();
    void DrawChart();
    void Print();
    void SaveCsv();
    // Draws the page: title, slot, design point, results and the chart as vector graphics.
    void PaintReport(QPainter& painter, const QRectF& page);

    Project& project_;
    Session& session_;
    Dialogs& dialogs_;
    WindowRegistry& windows_;
    std::string programDirectory_;
    logic::HeatUpForm form_;
    unsigned drawn_ = 0;

    QLabel* lblSlot_;
    QLabel* lblDesign_;
    QLineEdit* txtFrom_;
    QLineEdit* txtTo_;
    QLabel* lbTime_;
    QLabel* lbEnergy_;
    QLabel* lbMean_;
    QLabel* lblTime_;
    QLabel* lblEnergy_;
    QLabel* lblMean_;
    QLabel* lblMessage_;
    QChart* chart_;
    QChartView* chartView_;
    QLineSeries* storeSeries_;
    QLineSeries* dutySeries_;
    QValueAxis* timeAxis_;
    QValueAxis* storeAxis_;
    QValueAxis* dutyAxis_;
    QComboBox* cboResult_;
    QLineEdit* txtTarget_;
    QComboBox* cboInput_;
    QPushButton* cmdSeek_;
    QPushButton* cmdTake_;
    QLabel* lblSeek_;
    QPushButton* cmdContinuous_;
    QLabel* lblContinuous_;
    QPushButton* cmdPrint_;
    QPushButton* cmdCsv_;
};

}  // namespace kalu::ui
