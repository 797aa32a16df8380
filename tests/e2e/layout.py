"""Where the game's screens put what the player sees and presses, read from the game's own
header, with the points the tests press: a button or a swatch is pressed at its centre."""

from headers import constants

_screen = constants("ScreenLayout.h")

WINDOW = (_screen["windowWidth"], _screen["windowHeight"])
BUTTON = (_screen["buttonWidth"], _screen["buttonHeight"])
# The top-left corners of the buttons; the start menu's and the end screen's stand alike.
BUTTON_PLACES = {name: _screen[name + "ButtonPlace"]
                 for name in ("play", "exit", "continue", "finish")}
BOARD = _screen["boardPlace"]
RESULT_TEXT = _screen["resultTextPlace"]
MEMORISE_CARS = list(_screen["memoriseCarPlaces"])
PAINT_CARS = list(_screen["paintCarPlaces"])
DRIFT = _screen["carDrift"]  # pixels per second of every paint-screen layer
STACK = list(_screen["carLayers"])  # a car's layers, bottom to top
SWATCH = _screen["swatchSize"]
SWATCHES = dict(_screen["swatchPlaces"])  # the top-left corner of each colour's swatch


def centre(place, size):
    return round(place[0] + size[0] / 2), round(place[1] + size[1] / 2)


PLAY, QUIT, CONTINUE, FINISH = (centre(BUTTON_PLACES[name], BUTTON)
                                for name in ("play", "exit", "continue", "finish"))
# Points that change as a screen is drawn over the one before: the memorise screen's continue
# button, the paint screen's finish button beside the continue button's place, the end
# screen's quit button.
MEMORISE_SHOWN = (CONTINUE[0] + 60, CONTINUE[1])
PAINT_SHOWN = (FINISH[0] + 50, FINISH[1])
END_SHOWN = QUIT


def swatch(colour):
    """The point that presses the colour's swatch."""
    return centre(SWATCHES[colour], (SWATCH, SWATCH))


def inside(point):
    """Whether the point lies in the window."""
    return 0 <= point[0] < WINDOW[0] and 0 <= point[1] < WINDOW[1]
