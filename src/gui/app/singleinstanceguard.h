// The single-instance guard (instanceGuard): one running instance per executable file name
// and user. A second start hands its arguments to the running instance, which comes to
// the front; the second instance then ends without showing its main window.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace tallyvane::gui {

class SingleInstanceGuard : public QObject {
    Q_OBJECT

public:
    explicit SingleInstanceGuard(QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // The guard's name for an executable file name (without its folder) and a user.
    static QString keyFor(const QString& executableFileName, const QString& user);
    // The name for an executable file name and the current user.
    static QString keyForExecutable(const QString& executableFileName);
    // The name for this program: its executable's file name and the current user.
    static QString defaultKey();

    // Registers this instance under the name, or, when an instance is running under it,
    // hands it the arguments. Returns whether this is the only instance.
    bool claim(const QString& key, const QStringList& arguments);

    bool isSecondInstance() const { return second_; }

signals:
    // A second instance was started; its arguments are passed on (and ignored).
    void activationRequested(const QStringList& arguments);

private:
    void receive();

    QLocalServer* server_ = nullptr;
    bool second_ = false;
};

} // namespace tallyvane::gui
