"""The game's own tables, read from its headers so that the tests and the game cannot
disagree: every `inline constexpr` constant as a Python value, a brace list as a tuple."""

import os
import re

INCLUDE = os.path.join(os.path.dirname(__file__), "..", "..", "Engine", "include")
DEFINITION = re.compile(r"inline constexpr [^=;]*?(\w+)\s*(?:\[[^\]]*\])?\s*=\s*([^;]*);")
TOKEN = re.compile(r'\s*(?:(\{)|(\})|,|"([^"]*)"|(-?\d+(?:\.\d*)?)f?)')


def constants(name):
    """Every constant the header defines, by name."""
    with open(os.path.join(INCLUDE, name)) as text:
        source = re.sub(r"//[^\n]*", "", text.read())
    return {constant: value(initialiser) for constant, initialiser in DEFINITION.findall(source)}


def value(initialiser):
    """A C++ initialiser of numbers and strings in braces, read as tuples of them."""
    lists, at, text = [[]], 0, initialiser.strip()
    while at < len(text):
        token = TOKEN.match(text, at)
        assert token, f"cannot read {text[at:at + 40]!r} in a header"
        at = token.end()
        opening, closing, string, number = token.groups()
        if opening:
            lists.append([])
        elif closing:
            done = tuple(lists.pop())
            lists[-1].append(done)
        elif string is not None:
            lists[-1].append(string)
        elif number:
            lists[-1].append(float(number) if "." in number else int(number))
    (result,) = lists[0]
    return result
