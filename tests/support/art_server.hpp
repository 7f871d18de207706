#pragma once

#include <memory>
#include <string>

namespace vellmoor {

/// A real web server on loopback. It answers every name with a small picture until it is told otherwise.
class ArtServer {
public:
    enum class Delivery {
        Whole,
        Unsized, ///< without announcing its length
        CutOff,  ///< announces more than the body, and hangs up after it
        Held,    ///< silent until `release`
    };

    struct Reply {
        int status = 200;
        std::string body = picture();
        Delivery delivery = Delivery::Whole;
        std::string location;
    };

    ArtServer();
    ~ArtServer();

    /// The bytes of a PNG file.
    [[nodiscard]] static std::string picture();

    [[nodiscard]] std::string link() const;
    void answer(const std::string& name, Reply reply);
    /// Lets the held replies, and all later ones, go.
    void release();
    [[nodiscard]] int requestsFor(const std::string& name) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace vellmoor
