#!/usr/bin/env python3
"""Makes the README's pictures of the companion panel with the headless runner on the shipped
games: docs/panel-game.png during a game (Botvinnik-Capablanca at its fourth question, the game's
line of the third on the panel), docs/panel-wrong.png after a wrong answer (at its third
question, stepped three moves into the line the wrong second answer runs into) and
docs/panel-history.png on the main menu after three finished games.
Usage: tools/panel_screenshots.py [RUNNER]"""
import os, shutil, sys, tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, 'tests', 'content'))
from play_all import Runner, questions, read_items, slot_of  # noqa: E402

data = os.path.join(root, 'data')
runner = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                         else os.path.join(root, 'build/src/host/headless/quorvellan-headless'))
catalogue = read_items(os.path.join(data, 'rategame.txt'))[0::2]
BOTCAP = catalogue.index('botcap.txt') + 1  # Botvinnik-Capablanca, wherever the list has it
MORALL = catalogue.index('morall.txt') + 1  # Morphy-Duke&Count


def open_game(r, number):
    r.send('key 4')  # PLAY, from the main menu
    for _ in range(number - 1):
        r.send('key down')
    r.send('key enter')


def answer(r, number, rights, stop=None):
    """Plays game `number`, answering question k rightly when rights[k] is 'R'; with `stop`,
    leaves the runner waiting at that question (from 1) instead."""
    record = questions(os.path.join(data, catalogue[number - 1]))
    for _ in range(record[0]['line']):
        r.send('key space')
    for k, q in enumerate(record):
        if stop == k + 1:
            return
        slot = slot_of(r.snap(), q['answer'])
        r.send(f'key {slot if rights[k] == "R" else slot % 4 + 1}')
    r.send('key n')  # past "YOU HAVE FINISHED! "
    r.send('key n')  # past the rating screen
    r.send('key m')  # from the hall of fame to the main menu


def shoot(name, script):
    with tempfile.TemporaryDirectory() as folder:
        for f in os.listdir(data):
            shutil.copy(os.path.join(data, f), folder)
        r = Runner(runner, folder)
        for line in ('clock 19:30:00', 'date 05-14-2026', 'panel on', 'key n'):
            r.send(line)
        script(r)
        r.send(f'snap {name}')
        r.snap()  # the picture is whole once this one is there
        r.send('key x')
        r.finish()
        shutil.copy(os.path.join(folder, name + '.png'), os.path.join(root, 'docs'))


def game(r):
    open_game(r, BOTCAP)
    answer(r, BOTCAP, 'RWR', stop=4)


def wrong(r):
    open_game(r, BOTCAP)
    answer(r, BOTCAP, 'RW', stop=3)
    for _ in range(4):
        r.send('key f4')


def history(r):
    for number, rights in ((BOTCAP, 'RWRRWRWRRW'), (MORALL, 'RRWRRWRRRR'), (BOTCAP, 'RRRRWRRRRR')):
        open_game(r, number)
        answer(r, number, rights)


shoot('panel-game', game)
shoot('panel-wrong', wrong)
shoot('panel-history', history)
