/*
 * Answers what a person looking at the game could see and press, and explains why something cannot
 * be seen. visible walks the draw lists of the canvases from back to front, drops what is clipped
 * away, empty or covered, and asks the UIRaycaster whether a press on each remaining control would
 * reach it. Paths work both ways: pathOf writes one for an object, and find resolves it again.
 * Each call looks at the scenes afresh, and a Widget points at its object without owning it, so
 * results describe only the moment of the call.
 */
#include "app/WidgetInspector.h"

#include <algorithm>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ScenePath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRaycaster.h"
#include "play/level/MoveController.h"
#include "play/level/TouchHold.h"

namespace {

// Below one step of 8-bit alpha nothing shows.
constexpr float clearAlpha = 1.0f / 255.0f;

// Goes by the components alone, whether they are enabled or not: a disabled button is still a
// control, and usable tells the difference.
bool takesPresses(const GameObject& obj) {
    return obj.getComponent<Selectable>() || obj.getComponent<TouchHold>() ||
           obj.getComponent<MoveController>();
}

bool usable(const GameObject& obj) {
    for (Selectable* s : obj.getComponents<Selectable>())
        if (s->isUsable()) return true;
    if (TouchHold* t = obj.getComponent<TouchHold>(); t && t->isActiveAndEnabled()) return true;
    if (MoveController* m = obj.getComponent<MoveController>(); m && m->isActiveAndEnabled()) return true;
    return false;
}

// The order decides when an object has several of these: a button with its Image on the same
// object is a Button. The plain graphics therefore come last.
std::string kindOf(const GameObject& obj) {
    if (obj.getComponent<InputField>()) return "InputField";
    if (obj.getComponent<Toggle>()) return "Toggle";
    if (obj.getComponent<Slider>()) return "Slider";
    if (obj.getComponent<Button>()) return "Button";
    if (obj.getComponent<TouchHold>()) return "TouchHold";
    if (obj.getComponent<MoveController>()) return "MoveController";
    if (obj.getComponent<ScrollRect>()) return "ScrollRect";
    if (obj.getComponent<Text>()) return "Text";
    if (obj.getComponent<Image>()) return "Image";
    return "Graphic";
}

// The alpha limit is about 0.0039, so a graphic at 0.003 counts as not drawn and one at 0.004 as
// drawn.
bool drawsSomething(const Graphic& g) {
    if (g.alpha() < clearAlpha) return false;
    if (auto* text = dynamic_cast<const Text*>(&g)) return !text->plainText().empty();
    if (auto* image = dynamic_cast<const Image*>(&g)) return image->fillAmount() > 0.0f;
    return true;
}

// The texts a person reads on a control: its own, or those of the objects under it that are not
// controls of their own.
void collectTexts(const GameObject& obj, bool top, std::vector<std::string>& out) {
    if (!obj.activeInHierarchy()) return;
    // A nested control keeps its labels to itself. The top object is exempt, or the walk would
    // stop at the very control it was started for.
    if (!top && takesPresses(obj)) return;
    for (Text* t : obj.getComponents<Text>())
        if (t->enabled() && t->alpha() >= clearAlpha && !t->plainText().empty())
            out.push_back(t->plainText());
    for (const Transform* child : obj.transform().children())
        collectTexts(child->gameObject(), false, out);
}

std::vector<std::string> textsOf(const GameObject& obj) {
    std::vector<std::string> texts;
    if (InputField* field = obj.getComponent<InputField>()) {
        // What the box shows: the typed text, or the placeholder while it is empty.
        if (!field->text().empty())
            texts.push_back(field->text());
        else if (auto* hint = dynamic_cast<Text*>(field->placeholder()); hint && hint->isActiveAndEnabled())
            texts.push_back(hint->plainText());
        return texts;
    }
    // An object with a Text of its own reads as that text alone; its children are not searched. An
    // image that is no control has no texts.
    if (Text* own = obj.getComponent<Text>()) {
        texts.push_back(own->plainText());
        return texts;
    }
    if (takesPresses(obj)) collectTexts(obj, true, texts);
    return texts;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += (out.empty() ? "" : " ") + t;
    return out;
}

// The active scene comes first, so it is searched first. Any other scene is found through a
// Behaviour on one of its objects, and the check against the list keeps each scene from being
// added again.
std::vector<Scene*> loadedScenes() {
    std::vector<Scene*> scenes{&SceneManager::activeScene()};
    for (Behaviour* b : SceneManager::findObjectsOfType<Behaviour>(true))
        if (Scene* s = &b->gameObject().scene(); std::find(scenes.begin(), scenes.end(), s) == scenes.end())
            scenes.push_back(s);
    return scenes;
}

std::vector<GameObject*> siblingsOf(const GameObject& obj) {
    std::vector<GameObject*> out;
    if (const Transform* parent = obj.transform().parent()) {
        for (Transform* t : parent->children())
            out.push_back(&t->gameObject());
    } else {
        out = obj.scene().rootObjects();
    }
    // Objects on their way out are dropped, so the numbers that segmentOf gives count only those
    // that stay.
    std::erase_if(out, [](const GameObject* o) { return o->isDestroyed(); });
    return out;
}

// Numbers siblings of the same name from 1 and leaves the number off the first. Of three siblings
// called Item, the last is reached with n = 3 and becomes Item[3], while the first stays Item. A
// path thus changes when an earlier sibling of that name goes away.
std::string segmentOf(const GameObject& obj) {
    int n = 0;
    for (const GameObject* s : siblingsOf(obj)) {
        if (s->name() != obj.name()) continue;
        ++n;
        if (s == &obj) break;
    }
    return n <= 1 ? obj.name() : obj.name() + "[" + std::to_string(n) + "]";
}

// The viewports of the scroll views above the object narrow what it may show.
std::optional<Rect> clipAbove(const GameObject& obj) {
    std::optional<Rect> clip;
    // Starts at the parent, so a scroll view does not clip itself. Nested views are intersected,
    // and with no active one above the result is none, meaning unclipped.
    for (const Transform* t = obj.transform().parent(); t; t = t->parent()) {
        const ScrollRect* scroll = t->gameObject().getComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        clip = clip ? Rect::intersect(*clip, scroll->viewportRect()) : scroll->viewportRect();
    }
    return clip;
}

// Cuts a rectangle down to the part that can be seen. On the 1280 wide canvas, one that starts at
// x 1200 and is 200 wide keeps 80.
Rect onCanvas(const Rect& rect, const std::optional<Rect>& clip) {
    Rect area = Rect::intersect(rect, Canvas::referenceRect());
    return clip ? Rect::intersect(area, *clip) : area;
}

bool hasArea(const Rect& r) {
    return r.width > 0.0f && r.height > 0.0f;
}

// One graphic as drawn this frame, front-most last.
struct Drawn {
    Graphic* graphic;
    Rect area; // on the canvas, inside its scroll views
    bool opaque;
};

// The position in the result is the depth: coverOf and textsDrawnOn look only at later entries, as
// those are drawn on top. The order must therefore stay as the canvases give it.
std::vector<Drawn> drawnItems() {
    std::vector<Drawn> out;
    for (Canvas* canvas : Canvas::drawOrder())
        for (const UIDrawItem& item : canvas->drawList()) {
            const auto* image = dynamic_cast<const Image*>(item.graphic());
            // A whole, solid image hides what lies behind it.
            const bool opaque = image && image->alpha() >= 0.99f && image->fillAmount() >= 1.0f;
            out.push_back({item.graphic(), onCanvas(item.rect(), item.clip()), opaque});
        }
    return out;
}

// Shared edges count as inside, so an image of exactly the same size hides what is behind it.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// The first solid image drawn after item `index` that hides all of it, or null. Its own children are
// drawn on it, never over it from behind, so they do not count as hiding it.
const Graphic* coverOf(const std::vector<Drawn>& drawn, std::size_t index) {
    const Drawn& d = drawn[index];
    // One image has to hide the item alone; two that cover half each do not count. Both areas are
    // already clipped, so only the part that could be seen has to be covered.
    for (std::size_t j = index + 1; j < drawn.size(); ++j) {
        const Drawn& over = drawn[j];
        if (!over.opaque || !hasArea(over.area) || !within(d.area, over.area)) continue;
        const GameObject& top = over.graphic->gameObject();
        const GameObject& under = d.graphic->gameObject();
        // Goes on to the next item instead of stopping, because a solid image further in front may
        // still hide this one.
        if (&top == &under || top.transform().isChildOf(under.transform())) continue;
        return over.graphic;
    }
    return nullptr;
}

// A label laid over a control without being part of it (a price beside its coin, on the button) reads
// as the control's own to a person.
std::vector<std::string> textsDrawnOn(const std::vector<Drawn>& drawn, std::size_t index) {
    std::vector<std::string> texts;
    const Rect& area = drawn[index].area;
    // Only labels drawn later, so in front, can lie on the control, and the centre of the label
    // decides. On a control from x 100 to 300, a label from 250 to 310 has its centre at 280 and
    // counts, while one from 280 to 340 has it at 310 and does not.
    for (std::size_t j = index + 1; j < drawn.size(); ++j) {
        const auto* text = dynamic_cast<const Text*>(drawn[j].graphic);
        if (!text || !drawsSomething(*text) || !hasArea(drawn[j].area) ||
            !area.contains(drawn[j].area.center()))
            continue;
        bool ownedByControl = false;
        // Starts at the text's own object and goes up; a control anywhere on the way owns the
        // label, so it is not counted for this one as well.
        for (const Transform* t = &text->transform(); t && !ownedByControl; t = t->parent())
            ownedByControl = takesPresses(t->gameObject());
        if (!ownedByControl) texts.push_back(text->plainText());
    }
    return texts;
}

} // namespace

// Four fields separated by tabs. The text is stored escaped, so a tab or line break in a label
// cannot split the line.
std::string WidgetInspector::Widget::line() const {
    return path_ + "\t" + kind_ + "\t" + text_ + "\t" + (clickable_ ? "clickable" : "-");
}

std::string WidgetInspector::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string WidgetInspector::pathOf(const GameObject& obj) {
    std::string path = segmentOf(obj);
    // Goes from the object up to its root, putting each parent in front, and the scene's name last
    // of all.
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        path = segmentOf(t->gameObject()) + "/" + path;
    return obj.scene().name() + "/" + path;
}

GameObject* WidgetInspector::find(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    const std::string sceneName = path.substr(0, slash);
    // Two loaded scenes may share a name, so a path that breaks off in one is tried in the next
    // before giving up.
    for (Scene* scene : loadedScenes()) {
        if (scene->name() != sceneName) continue;
        GameObject* at = nullptr;
        std::string rest = path.substr(slash + 1);
        // Each turn resolves one segment: while at is null among the scene's root objects, then
        // among the children of the last match. MainMenu/MenuCanvas/PlayButton looks for
        // MenuCanvas among the roots of MainMenu, then for PlayButton among its children, and
        // returns there because no slash is left. Whether an object is active plays no part here.
        while (true) {
            const auto cut = rest.find('/');
            const std::string segment = rest.substr(0, cut);
            std::vector<GameObject*> among;
            if (at) {
                for (Transform* t : at->transform().children())
                    among.push_back(&t->gameObject());
            } else {
                among = scene->rootObjects();
            }
            at = ScenePath::pick(among, segment);
            if (!at) break;
            if (cut == std::string::npos) return at;
            rest = rest.substr(cut + 1);
        }
    }
    return nullptr;
}

std::vector<WidgetInspector::Widget> WidgetInspector::visible() {
    const std::vector<Drawn> drawn = drawnItems();
    std::vector<Widget> out;
    std::set<const GameObject*> seen;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        GameObject& obj = d.graphic->gameObject();
        // An object with several graphics gives one widget. It is marked as seen only after all
        // the checks, so if its first graphic is covered a later one can still stand for it.
        if (seen.count(&obj) || !hasArea(d.area)) continue;
        const bool control = takesPresses(obj);
        // A control stays in even when it draws nothing, since a transparent area can still take
        // presses.
        if (!control && !drawsSomething(*d.graphic)) continue;
        if (coverOf(drawn, i)) continue;
        seen.insert(&obj);
        Widget w;
        w.object_ = &obj;
        w.path_ = pathOf(obj);
        w.kind_ = kindOf(obj);
        w.texts_ = textsOf(obj);
        // Labels lying on top are used only when the control has no text of its own.
        if (control && w.texts_.empty()) w.texts_ = textsDrawnOn(drawn, i);
        w.text_ = escaped(joined(w.texts_));
        w.area_ = d.area;
        // The centre of the part that shows, not of the whole. A button 200 wide at x 1200 is
        // pressed at 1240, as its real centre, 1300, is off the canvas.
        w.pressPoint_ = d.area.center();
        w.control_ = control;
        w.usable_ = control && usable(obj);
        out.push_back(std::move(w));
    }
    // Only now that every canvas is walked: what covers what depends on all of them.
    for (Widget& w : out)
        w.clickable_ = w.usable_ && reaches(*w.object_, w.pressPoint_);
    return out;
}

// Builds the full list for each call, because whether one widget shows depends on everything drawn
// over it.
std::optional<WidgetInspector::Widget> WidgetInspector::visibleWidget(const GameObject& obj) {
    for (Widget& w : visible())
        if (w.object_ == &obj) return w;
    return std::nullopt;
}

// For an object that visibleWidget did not find. The checks run from causes that rule out drawing
// altogether to those that need the finished draw list, and the first that applies is given, so
// their order decides which reason is shown.
std::string WidgetInspector::whyNotVisible(const GameObject& obj) {
    if (obj.isDestroyed()) return "it is being destroyed";
    if (!obj.activeInHierarchy()) {
        std::vector<const GameObject*> chain;
        for (const Transform* t = &obj.transform(); t; t = t->parent())
            chain.push_back(&t->gameObject());
        // Goes from the root down to name the outermost inactive object: with both a panel and its
        // parent switched off, turning on the panel alone would show nothing.
        for (auto o = chain.rbegin(); o != chain.rend(); ++o)
            if (!(*o)->activeSelf())
                return *o == &obj ? "it is hidden" : "it is hidden: " + pathOf(**o) + " is not active";
    }
    const Graphic* graphic = obj.getComponent<Graphic>();
    if (!graphic) return "it draws nothing (it has no image or text)";
    const Canvas* canvas = nullptr;
    // Takes the nearest canvas that sorts on its own and passes over any others on the way up.
    for (const Transform* t = &obj.transform(); t && !canvas; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->sortsOnItsOwn()) canvas = c;
    if (!canvas) return "it is on no canvas";
    if (!canvas->isShown()) return "its canvas " + pathOf(canvas->gameObject()) + " is hidden";
    if (!graphic->enabled()) return "its " + kindOf(obj) + " is switched off";
    const Rect rect = graphic->rect();
    // The rectangle is narrowed step by step, by the canvas and then by the scroll views, so that
    // the step at which its area vanishes names the reason.
    if (!hasArea(rect)) return "it has no size on the canvas";
    if (!hasArea(Rect::intersect(rect, Canvas::referenceRect()))) return "it lies outside the canvas";
    if (!hasArea(onCanvas(rect, clipAbove(obj)))) return "it is scrolled out of view";
    if (!drawsSomething(*graphic)) return "it shows nothing (transparent, empty or not filled)";
    const std::vector<Drawn> drawn = drawnItems();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].graphic == graphic)
            if (const Graphic* cover = coverOf(drawn, i))
                return "it is behind " + pathOf(cover->gameObject());
    return "it is not drawn";
}

std::string WidgetInspector::missingPart(const std::string& path) {
    const auto slash = path.find('/');
    // Without a slash, substr gets npos as its length and the whole path is taken as the scene's
    // name.
    const std::string sceneName = path.substr(0, slash);
    std::string loaded;
    bool found = false;
    for (Scene* scene : loadedScenes()) {
        loaded += (loaded.empty() ? "" : ", ") + scene->name();
        found = found || scene->name() == sceneName;
    }
    if (!found) return "no loaded scene is called '" + sceneName + "'; loaded: " + loaded;
    if (slash == std::string::npos)
        return "a path goes on from the scene to an object, as in " + sceneName + "/Canvas";
    // The deepest part that exists shows where it goes wrong.
    std::string prefix = sceneName;
    // Tries ever longer prefixes until one fails. If MenuCanvas exists but PlayBtn does not,
    // MainMenu/MenuCanvas is found and the next try gives "MainMenu/MenuCanvas has no child
    // 'PlayBtn'". The <= lets a path ending in a slash have its empty last segment tried as well.
    for (std::size_t begin = slash + 1; begin <= path.size();) {
        const auto cut = path.find('/', begin);
        const std::string segment = path.substr(begin, cut == std::string::npos ? cut : cut - begin);
        const std::string next = prefix + "/" + segment;
        if (!find(next))
            return prefix == sceneName ? sceneName + " has no root object '" + segment + "'"
                                       : prefix + " has no child '" + segment + "'";
        if (cut == std::string::npos) break;
        prefix = next;
        begin = cut + 1;
    }
    return path + " exists";
}

// Null when nothing at the point takes the press; callers have to check.
GameObject* WidgetInspector::pressedAt(Vec2 canvasPoint) {
    return UIRaycaster::raycast(canvasPoint).target();
}

bool WidgetInspector::reaches(const GameObject& obj, Vec2 canvasPoint) {
    const GameObject* hit = pressedAt(canvasPoint);
    // A hit on a child counts, such as the label of a button; a hit on a parent does not.
    if (!hit || (hit != &obj && !hit->transform().isChildOf(obj.transform()))) return false;
    // A control nested in it takes the press for itself.
    if (obj.getComponent<Selectable>()) {
        // For a Selectable the hit alone is not enough: the Selectable that would handle the press
        // must sit on this very object. Controls without one, such as a TouchHold, are judged by
        // the hit only.
        const Selectable* handler = UIRaycaster::handlerAt<Selectable>(canvasPoint);
        return handler && &handler->gameObject() == &obj;
    }
    return true;
}
