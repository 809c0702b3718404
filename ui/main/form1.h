#pragma once

// The main window: the two settings of a run (how many dice, how many
// throws), Start and Close, and the results table of one die at a time with
// the buttons that step through the dice. It lives for the whole program;
// closing it ends the program.

#include <QWidget>

#include <array>

class CaptionFrame;
class QAction;
class QContextMenuEvent;
class Form2;
class PictureButton;
class PictureView;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // Shows die n's counts and percentages (n is 1-based) from the shared
    // tallies; the seventh column, the caption and the summary stay as they are.
    void ShowDieResults(int n);

    // Shows a finished run: die 1's results, the summary line and the constant
    // zeros of the face-7 column. A run without a completed throw shows nothing.
    void PublishRun();

    // The shown run, every die, as tab-separated text for a spreadsheet (what
    // Ctrl+C and the table's "复制结果" copy); empty while no run is shown.
    QString ResultsText() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BuildControls();
    void Form_Load();
    void Form_MouseDown(QMouseEvent *event);
    // The key filters return true when the key press is to be discarded.
    bool Combo1_KeyPress(const QKeyEvent *event) const;
    bool Text1_KeyPress(const QKeyEvent *event) const;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void ClearResults();
    void SetCountCell(int k, const QString &text);
    void SetPercentCell(int k, const QString &text);
    void SetSizedText(QLabel *label, const QString &text);
    void CopyResults();
    void ShowDieCaption();
    void PressDefaultButton();
    void ShowMissingThrowCount();
    void OpenThrowWindow();

    QPushButton *Command4 = nullptr;
    QPushButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    CaptionFrame *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    PictureButton *Command3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    std::array<QLabel *, 7> Label5{};
    std::array<QLabel *, 7> Label4{};
    QLabel *Label3 = nullptr;
    PictureView *Image1 = nullptr;

    QAction *CopyResultsAction = nullptr;
    Form2 *throwWindow_ = nullptr;   // the open run, while Start waits for it
    bool published_ = false;         // a run's results are on show
    bool closing_ = false;           // the window has accepted its close
};
