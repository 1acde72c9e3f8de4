#pragma once

#include <QString>

#include <concepts>
#include <typeinfo>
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
/// `Logger::getLogger<TaskExecutor>()`, `Logger::getLogger(*this)` and `Logger::getLogger("TaskExecutor")`
/// all have the prefix "[TaskExecutor]".
class Logger {
public:
    enum Level { LEVEL_DEBUG = 1, LEVEL_INFO, LEVEL_ERROR, LEVEL_FATAL, LEVEL_NONE };
    static constexpr Level logLevel = LEVEL_DEBUG;

    /// A new logger on every call; a qualified name is cut to what follows its last colon, or else its last
    /// point.
    [[nodiscard]] static Logger getLogger(const QString& className = {}) { return Logger(className); }
    template <class T>
    [[nodiscard]] static Logger getLogger() {
        return Logger(nameOf(typeid(T)));
    }
    /// The object's own class counts, a subclass's included.
    template <class T>
    requires std::is_class_v<T> &&(!std::convertible_to<T, QString>) [[nodiscard]] static Logger
        getLogger(const T& object) {
        return Logger(nameOf(typeid(object)));
    }

    static void addOutputFunc(ILoggerOutput& output) { _outputs.push_back(&output); }

    [[nodiscard]] const QString& prefix() const { return _prefix; }

    void debug(const auto&...) const {}
    void info(const auto&...) const {}
    void error(const auto&...) const {}
    void fatal(const auto&...) const {}

private:
    explicit Logger(const QString& className);

    [[nodiscard]] static QString nameOf(const std::type_info& type);

    static inline std::vector<ILoggerOutput*> _outputs;

    QString _prefix;
};

} // namespace cardora
