#pragma once

#include <QAnyStringView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace cardora {

/// A read-only XML element, cheap to copy. What is not there is a null element, which reads as empty,
/// so queries chain: `config.child("login_config").child("url").text()`.
class Xml {
public:
    using Attribute = std::pair<QString, QString>;

    /// Where a malformed document went wrong.
    struct Fault {
        int line = 0;
        /// It ends inside an element, as a file cut off does.
        bool isCutShort = false;
    };

    Xml() = default;

    /// The root element, or a null one when the document is malformed.
    [[nodiscard]] static Xml parse(const QByteArray& document);
    /// Nothing when the document is well formed.
    [[nodiscard]] static std::optional<Fault> faultOf(const QByteArray& document);

    explicit operator bool() const { return _element != nullptr; }

    [[nodiscard]] QString name() const;

    /// The element's own text and character data, without the white space around it.
    [[nodiscard]] QString text() const;

    [[nodiscard]] QString attribute(QAnyStringView name, const QString& fallback = {}) const;
    [[nodiscard]] const std::vector<Attribute>& attributes() const;

    [[nodiscard]] Xml child(QAnyStringView name) const;
    [[nodiscard]] std::vector<Xml> children() const;
    [[nodiscard]] std::vector<Xml> children(QAnyStringView name) const;
    [[nodiscard]] std::vector<Xml> descendants(QAnyStringView name) const;

    /// The element as a document of its own.
    [[nodiscard]] QString toString() const;

private:
    struct Element;
    struct Reader;

    [[nodiscard]] const Element& element() const;

    std::shared_ptr<const Element> _element;
};

} // namespace cardora
