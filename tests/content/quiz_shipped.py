#!/usr/bin/env python3
"""Makes a quiz of the shipped games with quorvellan-author quiz, from their moves and tags
alone (every comment stripped, so the annotations play no part), at a low depth, and checks
it as a player gets it: check passes the folder, review finds every rule of the questions
held at the same depth, and the headless runner plays every game to 50 out of 50.
Usage: quiz_shipped.py AUTHOR RUNNER DATA_SRC DEPTH THREADS"""
import glob, os, re, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FEWEST_GAMES = 20  # the low depth makes a quiz of most of the 40 games; far fewer is a fault


def stripped(path):
    text = open(path, encoding='latin-1').read()
    text = re.sub(r'\{[^}]*\}', '', text)
    return re.sub(r';[^\n]*', '', text)


def main():
    author, runner, source, depth, threads = sys.argv[1:6]
    with tempfile.TemporaryDirectory() as scratch:
        games = os.path.join(scratch, 'games.pgn')
        with open(games, 'w', encoding='latin-1') as out:
            for path in sorted(glob.glob(os.path.join(source, '*.pgn'))):
                out.write(stripped(path) + '\n\n')
        quiz = os.path.join(scratch, 'quiz')
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(scratch, 'cache'))
        # Points from the depth-2 guess: the engine players' answers would take longer than
        # the rest of the test, and every question plays to 50 out of 50 whatever its points.
        made = subprocess.run([author, 'quiz', games, '--out', quiz, '--depth', depth,
                               '--threads', threads, '--difficulty-points'], env=env,
                              capture_output=True, text=True)
        sys.stdout.write(made.stderr)
        if made.returncode != 0:
            sys.exit(f'FAILED quiz ended with status {made.returncode}')
        written = re.search(r'quiz: (\d+) games written', made.stderr)
        if not written or int(written.group(1)) < FEWEST_GAMES:
            sys.exit(f'FAILED too few games made a quiz: {written and written.group(1)}')
        check = subprocess.run([author, 'check', quiz], capture_output=True, text=True)
        if check.stdout != 'no problems found\n':
            sys.exit('FAILED check:\n' + check.stdout + check.stderr)
        review = subprocess.run([author, 'review', '--depth', depth, '--threads', threads, quiz],
                                capture_output=True, text=True)
        warnings = [line for line in review.stdout.split('\n') if 'warning' in line]
        # A game that makes no quiz otherwise may ask questions with nothing tempting beside
        # the answer, as many as quiz says it took.
        allowed = sum(int(n) for n in re.findall(
            r'^game \d+: (\d+) of its questions ha(?:s|ve) no tempting wrong candidate',
            made.stderr, re.M))
        untempting = [line for line in warnings if 'no wrong candidate is tempting' in line]
        if len(untempting) <= allowed:
            warnings = [line for line in warnings if line not in untempting]
        if review.returncode != 0 or warnings:
            sys.exit('FAILED review:\n' + '\n'.join(warnings) + review.stderr)
        sys.stdout.write(review.stdout[review.stdout.find('summary:'):])
        played = subprocess.run([sys.executable, os.path.join(HERE, 'play_all.py'), '--any-count',
                                 runner, quiz], capture_output=True, text=True)
        sys.stdout.write(played.stdout)
        if played.returncode != 0:
            sys.exit('FAILED playing the quiz')


if __name__ == '__main__':
    main()
