#pragma once

#include <QString>

#include <vector>

namespace cardora {

/// A receiver of log lines.
class ILoggerOutput {
public:
    virtual void log(const QString& message) = 0;

protected:
    ~ILoggerOutput() = default;
};

/// A class's log. The shipped game keeps none: the four levels format nothing and reach no output.
class Logger {
public:
    enum Level { LEVEL_DEBUG = 1, LEVEL_INFO, LEVEL_ERROR, LEVEL_FATAL, LEVEL_NONE };
    static constexpr Level logLevel = LEVEL_DEBUG;

    [[nodiscard]] static Logger getLogger(const QString& className = {}) { return Logger(className); }
    static void addOutputFunc(ILoggerOutput& output) { _outputs.push_back(&output); }

    [[nodiscard]] const QString& prefix() const { return _prefix; }

    void debug(const auto&...) const {}
    void info(const auto&...) const {}
    void error(const auto&...) const {}
    void fatal(const auto&...) const {}

private:
    explicit Logger(const QString& className)
        : _prefix('[' + (className.isEmpty() ? QStringLiteral("UnknowClass") : className) + ']') {}

    static inline std::vector<ILoggerOutput*> _outputs;

    QString _prefix;
};

} // namespace cardora
