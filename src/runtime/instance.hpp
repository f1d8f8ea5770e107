#pragma once

#include "runtime/fields.hpp"
#include "runtime/input.hpp"
#include "runtime/look.hpp"
#include "runtime/path.hpp"
#include "runtime/property.hpp"
#include "runtime/shape.hpp"

namespace palmora {

/// What every instance of a kind starts with, before its creation handler runs. A kind that declares no
/// `static constexpr Traits traits` has its parent's; one that does replaces them whole.
struct Traits {
    Sprite sprite = {};
    Sprite mask = {}; ///< None: the sprite is the mask.
    double depth = 0;
    bool solid = false;
    bool visible = true;
    bool persistent = false;
};

/// One thing in a room. Kinds derive from it through Kind<> and override its handlers.
class Instance {
public:
    static constexpr KindId kindId{};
    static constexpr Traits traits{};
    static constexpr int timerCount = 9;

    Instance() = default;
    Instance(const Instance&) = delete;
    virtual ~Instance();

    // ---- Handlers, in the order of a frame. An override replaces the parent's unless it calls Base::'s. ----

    /// Runs at once inside spawn(), and again when a checkpoint is loaded, before the saved fields are put back.
    virtual void create() {}
    virtual void gameStart() {}
    virtual void roomStart() {}
    virtual void beginStep() {}
    /// `alarm[number]` has run out. Only kinds with this handler count their timers down.
    virtual void timer(int /*number*/) {}
    virtual void keyHeld(Key) {}
    virtual void keyPressed(Key) {}
    virtual void keyReleased(Key) {}
    virtual void step() {}
    // Then motion and paths, then the kind's collisions().
    virtual void endStep() {}
    virtual void animationEnd() {}
    /// Onto the window, before the room is drawn. No drawing handler runs for an invisible instance.
    virtual void preDraw() {}
    virtual void draw() { drawSelf(); }
    virtual void drawEnd() {}
    /// Onto the window, over the room's picture, in the picture's pixels (three to a view unit).
    virtual void overlayBegin() {}
    virtual void overlay() {}
    virtual void roomEnd() {}
    /// Runs inside destroy(), but not when a room is left or the game restarts.
    virtual void destroyed() {}

    virtual void visitFields(FieldVisitor& visitor);

    // ---- Properties ----

    Property<double, Affects::Shape> x{*this}, y{*this};
    Property<double, Affects::Heading> speed{*this}, direction{*this};
    Property<double, Affects::Velocity> hspeed{*this}, vspeed{*this};
    double friction = 0;
    double gravity = 0;
    double gravity_direction = 270;
    /// Where the instance stood when this frame began.
    Point previous;

    double image_index = 0;
    double image_speed = 1;
    double depth = 0;
    bool visible = true;
    bool persistent = false;
    Colour image_blend = colours::white;
    double image_alpha = 1;
    Property<Sprite, Affects::Shape> sprite_index{*this}, mask_index{*this};
    Property<double, Affects::Shape> image_xscale{*this, 1}, image_yscale{*this, 1}, image_angle{*this};
    SolidFlag solid{*this};

    /// Steps until timer() fires; -1 while off. A fraction counts as a whole step.
    std::array<double, timerCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1};

    /// From 0 to 1 along the followed path. It stays as it is when the path ends, and so does path_speed.
    double path_position = 0;
    double path_speed = 0;

    // ---- Identity ----

    InstanceId id() const { return id_; }
    KindId kind() const { return kind_; }
    /// Whether it is a T or of a kind below T.
    template <class T>
    bool is() const {
        return isKindOf(kind_, kindOf<T>);
    }
    template <class T>
    bool isExactly() const {
        return kind_ == kindOf<T>;
    }
    template <class T>
    bool hasParent() const {
        return parentOf(kind_) == kindOf<T>;
    }
    template <class T>
    T* as() {
        return is<T>() ? static_cast<T*>(this) : nullptr;
    }

    /// Leaves all queries and loops at once, and stays readable until the frame ends. The caller's code goes on.
    void destroy();
    bool alive() const { return life_ != Life::Gone; }
    /// Alive and not deactivated.
    bool present() const { return life_ == Life::Active || life_ == Life::Dying; }

    // ---- Motion ----

    Point position() const { return {x, y}; }
    Point velocity() const { return {hspeed, vspeed}; }
    void moveTo(Point point);
    void moveBy(Point offset) { moveTo(position() + offset); }
    void setMotion(double newDirection, double newSpeed);
    void setScale(double scale);

    /// Follows a copy of the path from its start. Meanwhile speed is 0 and direction is the way the path goes.
    void followPath(const Path& path, double pixelsPerStep);
    void endPath() { route_.clear(); }
    bool onPath() const { return !route_.empty(); }

    // ---- Collision. An instance never finds itself; where several qualify, the oldest is found. ----

    const Shape& shape() const;
    const Box& bounds() const { return shape().bounds(); }
    /// Whether its mask, placed there, would overlap no solid instance.
    bool placeFree(Point at) const;
    bool overlaps(const Instance& other) const { return overlaps(other, position()); }
    bool overlaps(const Instance& other, Point at) const;
    /// The instance of a family that its mask, placed there, would overlap.
    Instance* meeting(KindId family, Point at) const;
    std::vector<Instance*> allMeeting(KindId family, Point at) const;

    template <class T>
    bool meets(Point at) const {
        return meeting(kindOf<T>, at) != nullptr;
    }
    template <class T>
    T* meeting(Point at) const {
        return static_cast<T*>(meeting(kindOf<T>, at));
    }
    template <class T>
    std::vector<T*> allMeeting(Point at) const {
        std::vector<T*> found;
        for (Instance* instance : allMeeting(kindOf<T>, at))
            found.push_back(static_cast<T*>(instance));
        return found;
    }

    enum class Against { Solids, Everything };
    /// Moves a pixel at a time while the next place is free. One that starts in an obstacle stays.
    void moveToContact(double heading, double maxDistance, Against obstacles = Against::Solids);
    void moveOutOfSolid(double heading, double maxDistance);
    /// Steps back out of the obstacle, if it has just entered it, and reflects its motion.
    void bounce(Against obstacles = Against::Solids);

    // ---- Drawing and animation ----

    Look look() const { return {image_xscale, image_yscale, image_angle, image_blend, image_alpha}; }
    void drawSelf() const;
    void drawShadow(Point offset = {1, 1}) const;
    /// True in the one step in which the running animation reaches that frame.
    bool passesFrame(double frame) const {
        return atLeast(image_index, frame) && below(image_index - image_speed, frame);
    }

private:
    template <class, Affects>
    friend class Property;
    friend class Population;
    friend class SpatialIndex;
    friend class Motion;
    template <class>
    friend class Each;

    enum class Life : std::uint8_t { Unborn, Active, Dormant, Dying, Gone };

    /// The spatial index's cells that list the instance, inclusive.
    struct Cells {
        int left = 0, top = 0, right = -1, bottom = -1;
        friend bool operator==(const Cells&, const Cells&) = default;
    };

    void shapeChanged() {
        shapeStale_ = true;
        if (!awaitsIndexing_)
            queueForIndexing();
    }
    /// A crowded room does not fit in the cache, and a pass over it would wait for every instance in turn.
    void prefetch() const {
        const void* const read[] = {&x, &speed, &gravity, &image_speed, &sprite_index, &life_, &route_};
        for (const void* member : read)
            __builtin_prefetch(member);
    }
    void queueForIndexing();
    void headingChanged();
    void velocityChanged();
    bool isFreeOf(Against obstacles, Point at) const;

    KindId kind_;
    Life life_ = Life::Unborn;
    bool awaitsIndexing_ = false;
    mutable bool shapeStale_ = true;
    bool protected_ = false; ///< While a checkpoint is being put back, no creation handler may destroy it.
    InstanceId id_ = noInstance;
    std::uint64_t birth_ = 0; ///< Its place in the visiting order.
    mutable Shape shape_;
    Cells cells_;
    Path route_;
};

template <class T, Affects affects>
Property<T, affects>& Property<T, affects>::operator=(T value) {
    if (value == value_)
        return *this;
    value_ = value;
    if constexpr (affects == Affects::Shape)
        owner_.shapeChanged();
    else if constexpr (affects == Affects::Heading)
        owner_.headingChanged();
    else
        owner_.velocityChanged();
    return *this;
}

/// The live instance with that id in the current room, or null.
Instance* findInstance(InstanceId id);

namespace detail {
bool readReference(JsonView json, InstanceId& id);
}

/// A field that names another instance, and reads as empty once that is gone: `if (objLamp* lit = lamp.get())`.
template <class T = Instance>
class Ref {
public:
    Ref() = default;
    Ref(const T* instance) : id_(instance ? instance->id() : noInstance) {}
    Ref(const T& instance) : id_(instance.id()) {}

    T* get() const {
        Instance* instance = findInstance(id_);
        if constexpr (std::is_same_v<T, Instance>)
            return instance;
        else
            return dynamic_cast<T*>(instance);
    }
    explicit operator bool() const { return findInstance(id_) != nullptr; }
    bool refersTo(const Instance& instance) const { return id_ == instance.id(); }
    friend bool operator==(Ref, Ref) = default;

    friend Json toJson(Ref ref) { return toJson(ref ? ref.id_ : noInstance); }
    friend bool fromJson(JsonView json, Ref& ref) { return detail::readReference(json, ref.id_); }

private:
    InstanceId id_ = noInstance;
};

} // namespace palmora
