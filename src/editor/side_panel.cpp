/*
 * Builds and runs the controls of the editor's side panel: checkboxes, tool buttons and next
 * buttons. scrCreateCheckboxes clears the old controls and spawns those of the current tab. The
 * controls look up the objEditor when they are used and write the choice into its palette, tile
 * set or tool flags. Changing the enemy group or behaviour builds the boxes again, so that the
 * weapons on offer fit the new choice.
 */
#include "assets/editor.hpp"
#include "assets/fonts.hpp"
#include "editor/editor.hpp"
#include "editor/widgets.hpp"

#include <algorithm>

namespace palmora {

namespace {

const Colour purple = bgr(8388736);
const Colour pink = bgr(12124415);
const Colour labelColour = mix(bgr(11861760), colours::white, 0.5);

/// The tool flags that the buttons stand for, by frame.
enum class Tool { CapsuleTiles = 0, Sample = 1, Fill = 2, WallCapsule = 3 };

// Returns a reference, so that a button can both read its flag and write it.
bool& flagOf(objEditor& editor, Tool tool) {
    switch (tool) {
    case Tool::CapsuleTiles: return editor.capsuletile;
    case Tool::Sample: return editor.sample;
    case Tool::Fill: return editor.fill;
    case Tool::WallCapsule: return editor.wallcapsule;
    }
    return editor.wallcapsule;
}

bool releasedOver(const Instance& control) {
    return wasReleased(Key::MouseLeft) && control.bounds().contains(pointerInRoom());
}

void shadedSquare(Point at, double size, bool pressed) {
    if (pressed) {
        const Blending darken(Blend::Subtract);
        drawRectangle({at.x, at.y, at.x + size, at.y + size}, Tint::vertical(colours::grey, colours::black));
    } else {
        const Blending lighten(Blend::Add);
        drawRectangle({at.x, at.y, at.x + size, at.y + size}, Tint::vertical(colours::darkGrey, colours::black));
    }
}

objCheckbox& addCheckbox(Point at, std::string label, Sprite weapon, bool on) {
    auto& box = spawn<objCheckbox>(at);
    box.label = std::move(label);
    box.weapon = weapon;
    box.on = on;
    return box;
}

} // namespace

void objEditor::scrCreateCheckboxes() {
    // Everything goes first, so a rebuild does not double the controls, and a tab without a case
    // of its own ends up with none of them.
    destroyAll<objCheckbox, objButtons, objWindowList, objNextButton>();
    const double left = panelLeft();
    switch (select) {
    case EditorTab::Items: {
        spawn(kindOf<objWindowList>, {left + 32, 64});
        spawn(kindOf<objNextButton>, {left + 64, 588});
        // Index 1 makes this the forward button; its neighbour keeps the default index and steps
        // back.
        spawn<objNextButton>({roomWidth() - 80, 588}).index = 1;
        break;
    }
    case EditorTab::Enemy: {
        spawn(kindOf<objNextButton>, {left + 56, 64});
        spawn<objNextButton>({roomWidth() - 72, 64}).index = 1;
        scrCreateEnemyCheckboxes(palette.currentetype, palette.currentenemy);
        break;
    }
    case EditorTab::Build: {
        // Five boxes to a column: set 7 lands in column 1, row 2, at left + 230 and y 96. The
        // order matters, because objCheckbox::step finds the tile set by counting boxes.
        for (int i = 0; i <= editor::lastTileSet; ++i)
            addCheckbox({left + 126 + 104 * (i / 5), 64.0 + 16 * (i % 5)}, std::string(editor::tileSets[i].name),
                        Sprite{}, false);
        // The frame is also the button's identity: objButtons::step turns it into a Tool.
        for (int tool = 0; tool < 3; ++tool)
            spawn(kindOf<objButtons>, {left + 32 + 32 * tool, 140}).image_index = tool;
        spawn(kindOf<objButtons>, {left + 32, 492}).image_index = 3;
        break;
    }
    default: break;
    }
}

void objEditor::scrCreateEnemyCheckboxes(int group, int slot) {
    destroyAll<objCheckbox>();
    const editor::EnemyGroup& row = editor::groups[group];
    // Gives the last case a named empty vector to refer to, so that no list is copied in choosing.
    // It has to live as long as the reference below.
    const std::vector<editor::Weapon> none;
    const std::vector<editor::Weapon>& weapons = slot <= editor::lastGunBehaviour     ? row.guns
                                                 : slot <= editor::lastMeleeBehaviour ? row.melee
                                                                                      : none;
    // Two columns 160 px apart, rows 20 px apart: weapon 3 stands in column 1, row 1. The weapon
    // that the palette already holds for this group and slot starts out ticked.
    for (int i = 0; i < std::ssize(weapons); ++i)
        addCheckbox({panelLeft() + 32 + 160.0 * (i % 2), roomHeight() / 2 - 40 + 20.0 * (i / 2)},
                    std::string(weapons[i].label), weapons[i].sprite, weapons[i].sprite == palette.enemy[group][slot]);
}

void objCheckbox::create() {
    sprite_index = sprEditorCheckbox;
    image_speed = 0;
}

void objCheckbox::step() {
    if (!releasedOver(*this))
        return;
    // Boxes of one type act as a set with one choice. This box is cleared along with the others
    // and then set, so clicking a ticked box leaves it ticked.
    for (objCheckbox& other : all<objCheckbox>())
        if (other.type == type)
            other.on = false;
    on = true;
    objEditor* editor = first<objEditor>();
    if (!editor)
        return;
    if (editor->select == EditorTab::Enemy) {
        EnemyPalette& palette = editor->palette;
        palette.enemy[palette.currentetype][palette.currentenemy] = weapon;
    } else if (editor->select == EditorTab::Build) {
        // A box does not know its tile set. Its place in the order of all boxes is the index,
        // which relies on all<> visiting them in the order in which scrCreateCheckboxes made them.
        int index = 0;
        for (const objCheckbox& box : all<objCheckbox>()) {
            if (index > editor::lastTileSet)
                break;
            if (box.on)
                editor->currenttileset = index;
            ++index;
        }
    }
}

void objCheckbox::draw() {
    drawSprite(sprEditorCheckbox, 0, position(), {.colour = purple});
    if (on)
        drawSprite(sprEditorCheckbox, 1, position(), {.colour = pink});
    drawText(label, position() + Point{18, 1}, {fntEditor}, {.colour = colours::black});
    drawText(label, position() + Point{16, -1}, {fntEditor}, {.colour = labelColour});
}

void objButtons::create() {
    sprite_index = sprEditorTools;
    image_speed = 0;
}

void objButtons::step() {
    objEditor* editor = first<objEditor>();
    if (!editor)
        return;
    const Tool tool = static_cast<Tool>(static_cast<int>(image_index));
    // The flag is read afresh at each step because others change it too: tilePress switches sample
    // off after one use, and the button then shows it.
    on = flagOf(*editor, tool);
    if (!wasPressed(Key::MouseLeft) || !bounds().contains(pointerInRoom()))
        return;
    on = !on;
    // The three tile tools exclude each other; the wall capsule stands alone.
    if (tool != Tool::WallCapsule)
        editor->capsuletile = editor->sample = editor->fill = false;
    // Written after the flags are cleared, so the pressed tool ends with its toggled value:
    // pressing an active tool turns it off.
    flagOf(*editor, tool) = on;
}

void objButtons::draw() {
    if (on)
        drawRectangleOutline({x - 2, y - 2, x + 26, y + 26}, colours::yellow);
    drawRectangleOutline({x - 1, y - 1, x + 25, y + 25}, colours::black);
    shadedSquare(position(), 25, on);
    drawSprite(sprEditorTools, image_index, position(), {.colour = on ? colours::silver : colours::white});
}

void objNextButton::create() {
    sprite_index = sprEditorNextButtons;
    image_speed = 0;
    setScale(2);
}

void objNextButton::step() {
    // The creator sets index only after create has run, so the frame is brought into line here.
    image_index = index;
    const Point pointer = pointerInRoom();
    // This affects only the look while the button is held; the action waits for the release.
    on = isHeld(Key::MouseLeft) && pointer.x > x && pointer.x < x + 16 && pointer.y > y && pointer.y < y + 16;
    if (!releasedOver(*this))
        return;
    objEditor* editor = first<objEditor>();
    if (!editor)
        return;
    if (editor->select == EditorTab::Enemy) {
        EnemyPalette& palette = editor->palette;
        // Adding lastGroup steps back without a negative remainder, given that groupCount is
        // lastGroup + 1. With five groups, 3 + 4 = 7 gives 2, and 0 + 4 gives 4.
        palette.currentetype = (palette.currentetype + (index == 1 ? 1 : editor::lastGroup)) % editor::groupCount;
        scrEditorCorrectEnemyType(palette, index == 1 ? 1 : 0);
        // This destroys the very button whose step is running, so nothing after it may touch the
        // button's fields. It comes after the palette's correction because the new boxes are made
        // from the palette.
        editor->scrCreateCheckboxes();
    } else if (editor->select == EditorTab::Items) {
        if (objWindowList* window = first<objWindowList>())
            window->stepFrame(index == 1 ? 1 : -1);
    }
}

void objNextButton::draw() {
    drawRectangleOutline({x - 1, y - 1, x + 17, y + 17}, colours::black);
    shadedSquare(position(), 16, on);
    drawSprite(sprEditorNextButtons, index, position(),
               {.colour = mix(colours::yellow, on ? colours::grey : colours::white, 0.5)});
}

REGISTER_KINDS(objCheckbox, objButtons, objNextButton);

} // namespace palmora
